#pragma once

#include <string>

#include "core/sheet_boxes.h"
#include "core/worksheet_state.h"

namespace tavimo {

// "[3]（n）[1]a[1]sign[1]b[1]＝[1]result": the answer line of a column problem, in the form of the
// normal sheets' answer lines.
std::u16string ColumnAnswerLine(int number, Long operandA, char16_t operatorSign, Long operandB,
                                Long result);

// Shows AnswerText with the answer line of problem ProblemCount (addition, subtraction or
// multiplication) in the answer box; AnswerText keeps three CR LF more for the next line.
void AppendColumnAnswer(WorksheetState& state, SheetBoxes boxes, char16_t operatorSign);

// Shows AnswerText with the answer line of division problem ProblemCount
// ("[3]（n）[1]dividend[1]÷[1]divisor[1]＝[1]quotient") in the answer box; AnswerText keeps three
// CR LF more for the next line.
void AppendDivisionAnswer(WorksheetState& state, SheetBoxes boxes);

}  // namespace tavimo

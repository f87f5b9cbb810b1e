#pragma once

#include <string>

#include "core/problem_choices.h"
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
// ("[3]（n）[1]dividend[1]÷[1]divisor[1]＝[1]quotient", then "[1]あまり[1]remainder" when it does
// not come out exactly) in the answer box, and its check line under it when the choices ask;
// AnswerText keeps the CR LF that make the problem three lines, for the next line.
void AppendDivisionAnswer(WorksheetState& state, SheetBoxes boxes,
                          const ProblemChoices& choices = {});

}  // namespace tavimo

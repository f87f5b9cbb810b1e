#pragma once

#include "core/sheet_boxes.h"
#include "core/worksheet_state.h"

namespace tavimo {

// Shows AnswerText with the answer line of division problem ProblemCount
// ("[3]（n）[1]dividend[1]÷[1]divisor[1]＝[1]quotient") in the answer box; AnswerText keeps three
// CR LF more for the next line.
void AppendDivisionAnswer(WorksheetState& state, SheetBoxes boxes);

}  // namespace tavimo

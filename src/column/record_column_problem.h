#pragma once

#include <string_view>

#include "core/worksheet_state.h"

namespace tavimo {

// Counts the drawn problem in and notes what taking it back and laying out its row will need:
// the problem box as it stood before (SavedProblemText), and the widths of its operands (ColSlackA,
// ColSlackB, ColPadA, ColPadB, ColWidth at the new ProblemCount). With the tables full (15
// problems) it does nothing.
void RecordColumnProblem(WorksheetState& state, std::u16string_view problemBoxText);

}  // namespace tavimo

#pragma once

#include <string_view>

#include "core/worksheet_state.h"

namespace tavimo {

// What a column sheet keeps of each problem so that its row can be rebuilt and the problem taken
// back: the problem box as it stood before it, its operands and the widths of its block.

// Counts the drawn problem in and notes what taking it back and laying out its row will need:
// the problem box as it stood before (SavedProblemText), and the widths of its operands (ColSlackA,
// ColSlackB, ColPadA, ColPadB, ColWidth at the new ProblemCount). With the tables full (15
// problems) it does nothing.
void RecordColumnProblem(WorksheetState& state, std::u16string_view problemBoxText);

// Keeps the operands of problem ProblemCount (ColA, ColB) for the presses that rebuild its row
// after it. Runs last, once the row and the answer line no longer read them from OperandA/B.
void StoreColumnOperands(WorksheetState& state);

// Back returns to the problem box as it was saved before each problem. After a new title has been
// applied, those saved boxes get it too, so that back never brings an old title back onto the
// problem sheet while the answer sheet shows the new one.
void RetitleSavedSheets(WorksheetState& state, std::u16string_view title);

}  // namespace tavimo

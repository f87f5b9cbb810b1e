#pragma once

#include "core/worksheet_state.h"

namespace tavimo {

// Keeps the operands of problem ProblemCount (ColA, ColB) for the presses that rebuild its row
// after it. Runs last, once the row and the answer line no longer read them from OperandA/B.
void StoreColumnOperands(WorksheetState& state);

}  // namespace tavimo

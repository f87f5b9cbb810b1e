#pragma once

#include "core/worksheet_state.h"
#include "output/print_document.h"
#include "worked/worked_problem.h"

namespace tavimo {

// The answer key with the 筆算 worked out of the column sheet the program made: its problems and
// its layout read from the state, never from a box the user may have typed into.
PrintDocument ColumnKeyDocument(const WorksheetState& state, const WorkedOptions& options);

}  // namespace tavimo

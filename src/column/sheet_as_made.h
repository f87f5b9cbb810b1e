#pragma once

#include <string>
#include <vector>

#include "core/problem.h"
#include "core/worksheet_state.h"

namespace tavimo {

// A column sheet as the program made it, read from the state rather than from the problem box,
// which holds whatever the user typed into it: what a key of the sheet is worked from.

// Problems 1 to ProblemCount, in order: the operands from ColA and ColB, the operation from the
// sign of each answer line. OpKind alone would not do: a sheet can change operation at the start
// of a row, and OpKind is only the latest.
std::vector<NumberedProblem> ProblemsAsMade(const WorksheetState& state);

// The problem sheet as the program laid it out after its last command: the complete rows of
// ProblemText and the row in progress built anew from the tables, with the gap under the header
// that the problem box gets. It prints as the box does; it may differ from it in what prints as
// nothing: the title line's end marker, which a repaired box has lost, and the line breaks at
// the end.
std::u16string ProblemSheetAsMade(const WorksheetState& state);

}  // namespace tavimo

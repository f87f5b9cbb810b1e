#pragma once

#include "core/worksheet_state.h"
#include "worked/worked_problem.h"

namespace tavimo {

// a − b for 0 ≤ b ≤ a: the difference under the rule. A column that lends has its digit struck
// and the reduced digit written small above it; the column that receives gets a small 10. A 0
// asked to lend first receives 10 itself, then lends on: its 10 is struck and a 9 written above.
// Each column's marks stack upwards in the order they were written, one tier per mark. The
// reduced 0 of a leading 1 (the thousands of 1000 − 1) is left out: that column takes part in
// no subtraction and the difference has no digit there, so the stroke alone tells the story.
WorkedProblem WorkSubtraction(Long a, Long b, const WorkedOptions& options);

}  // namespace tavimo

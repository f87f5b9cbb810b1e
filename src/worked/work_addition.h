#pragma once

#include "core/worksheet_state.h"
#include "worked/worked_problem.h"

namespace tavimo {

// a + b for non-negative operands: the sum under the rule, and each carry as a small 1 above the
// column that received it, a column that only the sum has (999 + 1) included.
WorkedProblem WorkAddition(Long a, Long b, const WorkedOptions& options);

}  // namespace tavimo

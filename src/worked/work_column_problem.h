#pragma once

#include <optional>

#include "core/problem.h"
#include "core/worksheet_state.h"
#include "worked/worked_problem.h"

namespace tavimo {

// The worked problem of a column problem, its operation by the state's code (OpKind, addition to
// division) or typed, and its two operands, each from 0 to 9999. Nothing when the operation is
// unknown, an operand lies outside that range, a subtraction would go below 0 or a division has the
// divisor 0.
std::optional<WorkedProblem> WorkColumnProblem(Integer opKind, Long a, Long b,
                                               const WorkedOptions& options = {});
std::optional<WorkedProblem> WorkColumnProblem(const Problem& problem,
                                               const WorkedOptions& options = {});

}  // namespace tavimo

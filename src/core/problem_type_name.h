#pragma once

#include <optional>
#include <string_view>

#include "core/problem_choices.h"

namespace tavimo {

// The names of the problem types for files and the command line: "carry-ones", "carry-tens",
// "carry-chain", "borrow-zero", "quotient-zero", "multiplier-zero".
std::string_view ProblemTypeName(ProblemType type);
std::optional<ProblemType> ProblemTypeNamed(std::string_view name);

}  // namespace tavimo

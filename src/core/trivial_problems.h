#pragma once

#include <span>

#include "core/problem.h"

namespace tavimo {

// The operands that make a problem trivial whatever the other one is: a multiplier or
// multiplicand of 0 or 1, an addend of 0, a subtrahend of 0, a divisor of 1, and 0 as the
// dividend (0 ÷ n is always 0, which a pupil reads off as surely as n ÷ 1).
struct TrivialOperands {
  std::span<const Long> first;
  std::span<const Long> second;
};

TrivialOperands TrivialOperandsOf(Operation operation);

bool IsTrivialProblem(const Problem& problem);

}  // namespace tavimo

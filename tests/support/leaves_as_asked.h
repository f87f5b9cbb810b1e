#pragma once

#include "core/problem.h"
#include "core/problem_choices.h"

namespace tavimo {

// The remainder rule as a teacher reads it, written apart from the draw so that tests can hold
// the draw to it: a division leaves less than its divisor; nothing, something with the divisor
// smaller than the dividend, or either. Other operations leave nothing to ask about.
inline bool LeavesAsAsked(RemainderRule rule, const Problem& p) {
  if (p.operation != Operation::Division) return true;
  const Long remainder = RemainderOf(p);
  if (remainder >= p.b) return false;
  switch (rule) {
    case RemainderRule::None:
      return remainder == 0;
    case RemainderRule::Every:
      return remainder > 0 && p.b < p.a;
    case RemainderRule::Mixed:
      return remainder == 0 || p.b < p.a;
  }
  return false;
}

}  // namespace tavimo

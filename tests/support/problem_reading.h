#pragma once

#include <utility>

#include "core/problem.h"

namespace tavimo {

// What a teacher calls a trivial problem and the same problem, written apart from the draw so
// that tests can hold single sheets to it.

// A pupil reads these off without working: adding or taking 0, multiplying by 0 or 1, dividing by
// 1 or dividing 0.
inline bool ReadsOff(const Problem& p) {
  switch (p.operation) {
    case Operation::Addition:
      return p.a == 0 || p.b == 0;
    case Operation::Subtraction:
      return p.b == 0;
    case Operation::Multiplication:
      return p.a <= 1 || p.b <= 1;
    case Operation::Division:
      return p.a == 0 || p.b == 1;
    case Operation::Either:
      break;
  }
  return false;
}

// A problem as a teacher tells two apart: 2 + 3 is 3 + 2, 5 − 3 is not 3 − 5.
struct ToldProblem {
  Operation operation;
  Long first, second;

  auto operator<=>(const ToldProblem&) const = default;
};

inline ToldProblem AsTold(const Problem& p) {
  const bool turns = p.operation == Operation::Addition || p.operation == Operation::Multiplication;
  return turns && p.b < p.a ? ToldProblem{p.operation, p.b, p.a}
                            : ToldProblem{p.operation, p.a, p.b};
}

}  // namespace tavimo

/*
 * Tells whether a problem is too easy to set by looking its operands up in small fixed tables
 * chosen by its operation.
 */
#include "core/trivial_problems.h"

#include <algorithm>
#include <array>

namespace tavimo {

namespace {

constexpr std::array<Long, 1> kZero{0};
constexpr std::array<Long, 1> kOne{1};
constexpr std::array<Long, 2> kZeroAndOne{0, 1};

}  // namespace

TrivialOperands TrivialOperandsOf(Operation operation) {
  switch (operation) {
    case Operation::Addition:
      return {kZero, kZero};
    case Operation::Subtraction:
      return {{}, kZero};
    case Operation::Multiplication:
      return {kZeroAndOne, kZeroAndOne};
    case Operation::Division:
      return {kZero, kOne};
    case Operation::Either:
      break;
  }
  // Either, and any value outside the enum, gets two empty spans, so nothing counts as trivial for
  // it.
  return {};
}

bool IsTrivialProblem(const Problem& problem) {
  const Long a = problem.a;
  const Long b = problem.b;
  const TrivialOperands trivial = TrivialOperandsOf(problem.operation);
  // One hit on either side is enough: 7 × 1 is trivial by its 1. Subtraction lists no first
  // operand, so 0 − 5 is not.
  return std::find(trivial.first.begin(), trivial.first.end(), a) != trivial.first.end() ||
         std::find(trivial.second.begin(), trivial.second.end(), b) != trivial.second.end();
}

}  // namespace tavimo

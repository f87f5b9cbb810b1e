/*
 * Lists, for each operation, the first and second operands that make a problem trivial, and checks
 * a problem against them: either operand on its list is enough.
 */
#include "class_set/trivial_problems.h"

#include <algorithm>
#include <array>

namespace tavimo {

namespace {

constexpr std::array<Long, 1> kZero{0};
constexpr std::array<Long, 1> kOne{1};
constexpr std::array<Long, 2> kZeroAndOne{0, 1};

}  // namespace

TrivialOperands TrivialOperandsOf(Integer opKind) {
  switch (opKind) {
    case kOpAdd:
      return {kZero, kZero};
    case kOpSubtract:
      return {{}, kZero};
    case kOpMultiply:
      return {kZeroAndOne, kZeroAndOne};
    case kOpDivide:
      return {kZero, kOne};
    default:
      return {};
  }
}

// Under kOpSubtract, a = 5 and b = 0 is trivial through the second list, while a = 0 is not; an
// unknown kind has empty lists, so nothing is trivial.
bool IsTrivialProblem(Integer opKind, Long a, Long b) {
  const TrivialOperands trivial = TrivialOperandsOf(opKind);
  return std::find(trivial.first.begin(), trivial.first.end(), a) != trivial.first.end() ||
         std::find(trivial.second.begin(), trivial.second.end(), b) != trivial.second.end();
}

}  // namespace tavimo

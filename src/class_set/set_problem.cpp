/*
 * Builds printed problems with their answers and packs each problem into one integer key,
 * operation above both operands, with symmetric operands sorted so both orders share a key.
 */
#include "class_set/set_problem.h"

#include <algorithm>

#include "core/problem.h"

namespace tavimo {

namespace {

constexpr ProblemKey kOperandValues = 10000;

}  // namespace

SetProblem ProblemOf(Integer opKind, Long a, Long b) {
  return {opKind, a, b, AnswerOf({OperationOfCode(opKind).value_or(Operation::Division), a, b})};
}

ProblemKey KeyOf(Integer opKind, Long a, Long b) {
  // Sorting first makes 5 + 3 and 3 + 5 the same key.
  if (IsSymmetricOperation(opKind) && b < a) std::swap(a, b);
  return (static_cast<ProblemKey>(opKind) * kOperandValues + static_cast<ProblemKey>(a)) *
             kOperandValues +
         static_cast<ProblemKey>(b);
}

Integer OpKindOfKey(ProblemKey key) {
  return static_cast<Integer>(key / (kOperandValues * kOperandValues));
}

}  // namespace tavimo

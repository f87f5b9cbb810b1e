/*
 * Packs a problem into one number, operation × 10000² + first operand × 10000 + second, so that
 * two problems count as the same exactly when their keys are equal.
 */
#include "core/problem_key.h"

#include <utility>

namespace tavimo {

namespace {

constexpr ProblemKey kOperandValues = 10000;

}  // namespace

ProblemKey KeyOf(const Problem& problem) {
  Long a = problem.a;
  Long b = problem.b;
  // Addition and multiplication put the smaller operand first: 7 + 3 and 3 + 7 both pack as 3, 7.
  if (IsSymmetricOperation(problem.operation) && b < a) std::swap(a, b);
  return (static_cast<ProblemKey>(problem.operation) * kOperandValues +
          static_cast<ProblemKey>(a)) *
             kOperandValues +
         static_cast<ProblemKey>(b);
}

Operation OperationOfKey(ProblemKey key) {
  // Dividing by 10000² drops both operand places.
  return static_cast<Operation>(key / (kOperandValues * kOperandValues));
}

}  // namespace tavimo

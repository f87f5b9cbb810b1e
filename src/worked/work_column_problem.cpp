#include "worked/work_column_problem.h"

#include "worked/work_addition.h"
#include "worked/work_division.h"
#include "worked/work_multiplication.h"
#include "worked/work_subtraction.h"

namespace tavimo {

namespace {

constexpr Long kLargestOperand = 9999;

bool IsOperand(Long value) {
  return value >= 0 && value <= kLargestOperand;
}

}  // namespace

std::optional<WorkedProblem> WorkColumnProblem(Integer opKind, Long a, Long b,
                                               const WorkedOptions& options) {
  if (!IsOperand(a) || !IsOperand(b)) return std::nullopt;
  switch (opKind) {
    case kOpAdd:
      return WorkAddition(a, b, options);
    case kOpSubtract:
      if (a < b) return std::nullopt;
      return WorkSubtraction(a, b, options);
    case kOpMultiply:
      return WorkMultiplication(a, b, options);
    case kOpDivide:
      if (b == 0) return std::nullopt;
      return WorkDivision(a, b);
    default:
      return std::nullopt;
  }
}

}  // namespace tavimo

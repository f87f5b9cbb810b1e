/*
 * Checks that both operands lie from 0 to 9999 and hands the problem to the worker for its
 * operation, yielding nothing for input no worker is given; the code overload maps the state's
 * code to an Operation first and then defers to the typed one.
 */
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

std::optional<WorkedProblem> WorkColumnProblem(const Problem& problem,
                                               const WorkedOptions& options) {
  const auto [operation, a, b] = problem;
  if (!IsOperand(a) || !IsOperand(b)) return std::nullopt;
  switch (operation) {
    case Operation::Addition:
      return WorkAddition(a, b, options);
    case Operation::Subtraction:
      // 3 − 5 yields nothing, since the subtraction worker is for a difference of 0 or more.
      if (a < b) return std::nullopt;
      return WorkSubtraction(a, b, options);
    case Operation::Multiplication:
      return WorkMultiplication(a, b, options);
    case Operation::Division:
      // A divisor of 0 never reaches WorkDivision, which takes dividend % divisor.
      if (b == 0) return std::nullopt;
      return WorkDivision(a, b);
    case Operation::Either:
      break;
  }
  return std::nullopt;
}

std::optional<WorkedProblem> WorkColumnProblem(Integer opKind, Long a, Long b,
                                               const WorkedOptions& options) {
  const std::optional<Operation> operation = OperationOfCode(opKind);
  if (!operation) return std::nullopt;
  return WorkColumnProblem(Problem{*operation, a, b}, options);
}

}  // namespace tavimo

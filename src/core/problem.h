#pragma once

#include <optional>

#include "core/operation.h"
#include "core/worksheet_state.h"

namespace tavimo {

// One problem: its operation (never Either) and its two operands.
struct Problem {
  Operation operation = Operation::Addition;
  Long a = 0;
  Long b = 0;

  bool operator==(const Problem&) const = default;
};

// The quotient for a division, whose divisor is not 0.
Long AnswerOf(const Problem& problem);
// What a division leaves; 0 for the other operations.
Long RemainderOf(const Problem& problem);

// A problem of a column sheet by its number; none when the answer sheet has no line for it.
struct NumberedProblem {
  int number = 0;
  std::optional<Problem> problem;

  bool operator==(const NumberedProblem&) const = default;
};

// The operation of the state's code (OpKind kOpAdd .. kOpDivide); nothing for kOpNone or any other
// number.
std::optional<Operation> OperationOfCode(Integer opKind);

// The state's code of a problem's operation; kOpNone for Either, which no problem has.
Integer CodeOf(Operation operation);

// The sign between the operands: "＋", "－", "×", "÷"; "±" for Either, which no problem has.
char16_t SignOf(Operation operation);

// The sign the sheets have always given a state's code: a code that names no operation writes the
// division's.
char16_t SignOfCode(Integer opKind);

// Decimal digits of a value; 0 has one.
constexpr int DigitCount(Long value) {
  long long rest = value < 0 ? -static_cast<long long>(value) : value;
  int digits = 1;
  while (rest >= 10) {
    rest /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace tavimo

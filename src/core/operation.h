#pragma once

namespace tavimo {

// What a sheet asks of its problems: one of the four operations, or either of addition and
// subtraction, drawn for each problem ("足し引き（ランダム）"). A problem's own operation is never
// Either.
enum class Operation { Addition, Subtraction, Either, Multiplication, Division };

// Carries (addition) and borrows (subtraction) may be asked for or refused; multiplication and
// division have no such rule.
constexpr bool HasCarryRule(Operation operation) {
  switch (operation) {
    case Operation::Addition:
    case Operation::Subtraction:
    case Operation::Either:
      return true;
    case Operation::Multiplication:
    case Operation::Division:
      return false;
  }
  return false;
}

// The operations whose first number is the larger: a difference or a quotient below zero, or a
// divisor longer than its dividend, is no problem for a pupil.
constexpr bool NeedsLargerFirst(Operation operation) {
  switch (operation) {
    case Operation::Subtraction:
    case Operation::Either:
    case Operation::Division:
      return true;
    case Operation::Addition:
    case Operation::Multiplication:
      return false;
  }
  return false;
}

}  // namespace tavimo

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/operation.h"

namespace tavimo {

// What a division leaves: nothing, as every sheet did before remainders (the default), something
// on every problem, or either, drawn problem by problem.
enum class RemainderRule { None, Every, Mixed };

// The kinds of problem a teacher plans practice by. A problem passes a filter of several types
// when it is of any of them.
enum class ProblemType {
  CarryOnes,       // an addition where only the ones column carries
  CarryTens,       // an addition where only the tens column carries
  CarryChain,      // an addition with a carry into a column that carries again
  BorrowZero,      // a subtraction borrowing from a 0 digit of the first number, which borrows too
  QuotientZero,    // a division whose quotient has a 0 digit after its first
  MultiplierZero,  // a multiplication whose second number has a 0 digit
};

// Every type, in the order the forms list them.
inline constexpr std::array<ProblemType, 6> kProblemTypes{
    ProblemType::CarryOnes,  ProblemType::CarryTens,    ProblemType::CarryChain,
    ProblemType::BorrowZero, ProblemType::QuotientZero, ProblemType::MultiplierZero,
};

// The operation whose problems a type sorts.
constexpr Operation OperationOfType(ProblemType type) {
  switch (type) {
    case ProblemType::CarryOnes:
    case ProblemType::CarryTens:
    case ProblemType::CarryChain:
      return Operation::Addition;
    case ProblemType::BorrowZero:
      return Operation::Subtraction;
    case ProblemType::QuotientZero:
      return Operation::Division;
    case ProblemType::MultiplierZero:
      return Operation::Multiplication;
  }
  return Operation::Addition;
}

// Whether a sheet of the operation can hold problems of the type: its own operation, and for a
// sheet of either addition or subtraction, the types of both.
constexpr bool TypeFits(ProblemType type, Operation operation) {
  const Operation own = OperationOfType(type);
  if (operation == Operation::Either) {
    return own == Operation::Addition || own == Operation::Subtraction;
  }
  return own == operation;
}

// Whether a problem of the type can stop being of it when its two numbers swap places, though
// the operation does not care: 56 × 30 has a multiplier with a 0, 30 × 56 has none.
constexpr bool OrderMatters(ProblemType type) {
  return type == ProblemType::MultiplierZero;
}

// The smallest and largest value a number may take, both included.
struct NumberBounds {
  int minimum = 0;
  int maximum = 9999;

  bool operator==(const NumberBounds&) const = default;
};

// What a teacher may ask of the drawn problems beyond a sheet's settings. Every choice left at
// its default draws exactly the problems the sheets drew before these choices existed.
struct ProblemChoices {
  RemainderRule remainder = RemainderRule::None;
  // Each division's answer also gets the line that checks it: divisor × quotient ＋ remainder.
  bool checkLine = false;
  // Empty: every problem the settings allow.
  std::vector<ProblemType> types;
  // Each number its own range, and a bound on the answer; none keeps the sheet's range.
  std::optional<NumberBounds> firstNumber;
  std::optional<NumberBounds> secondNumber;
  std::optional<NumberBounds> answer;
  // The class sets' choices, for a single sheet.
  bool noRepeatOnSheet = false;
  bool noTrivialProblems = false;

  bool IsDefault() const { return *this == ProblemChoices{}; }
  bool operator==(const ProblemChoices&) const = default;
};

// The defaults, but for the check line: what a page needs to know to write a division's answer.
inline ProblemChoices WithCheckLine(bool checkLine) {
  ProblemChoices choices;
  choices.checkLine = checkLine;
  return choices;
}

}  // namespace tavimo

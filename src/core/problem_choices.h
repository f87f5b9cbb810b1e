#pragma once

#include <optional>
#include <vector>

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

}  // namespace tavimo

#include "class_set/class_set_settings.h"

#include <array>

#include "core/column_divisor.h"
#include "core/digit_pair.h"

namespace tavimo {

namespace {

constexpr int kLargestOperand = 9999;

std::optional<std::string> RangeError(const ClassSetSettings& s) {
  if (s.rangeMode < kRangeFree || s.rangeMode > 9) {
    return "the range mode is 0 (a free range) or a digit pair 1 to 9, not " +
           std::to_string(s.rangeMode);
  }
  if (s.rangeMode == kRangeFree) {
    for (int bound : {s.minimum, s.maximum}) {
      if (bound < 0 || bound > kLargestOperand) {
        return "the numbers lie within 0 to 9999; " + std::to_string(bound) + " does not";
      }
    }
    if (s.minimum > s.maximum) {
      return "the minimum " + std::to_string(s.minimum) + " is above the maximum " +
             std::to_string(s.maximum);
    }
    return std::nullopt;
  }
  switch (ClosureOf(*DigitPairOf(s.rangeMode), s.operation, s.kind)) {
    case PairClosure::Open:
      return std::nullopt;
    case PairClosure::ShorterFirst:
      return "digit pair " + std::to_string(s.rangeMode) +
             " puts the shorter number first, which subtraction and division do not take";
    case PairClosure::DivisorTooLong:
      return "column division has no four-digit divisor (4桁÷4桁)";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SettingsError(const ClassSetSettings& s) {
  if (s.kind == SheetKind::Column && s.operation == Operation::Either) {
    return "column sheets have no mixed addition and subtraction";
  }
  if (s.problemsPerSheet != 15 && s.problemsPerSheet != 12) {
    return "a sheet holds 15 or 12 problems, not " + std::to_string(s.problemsPerSheet);
  }
  if (s.kind == SheetKind::Column && s.problemsPerSheet != 15) {
    return "column sheets always hold 15 problems";
  }
  if (s.carryMode < kCarryMixed || s.carryMode > kCarryRequired) {
    return "the carry rule is 1 (混ぜる), 2 (無し) or 3 (有り), not " + std::to_string(s.carryMode);
  }
  if (!HasCarryRule(s.operation) && s.carryMode != kCarryMixed) {
    return "multiplication and division have no carry rule (only 1, 混ぜる)";
  }
  return RangeError(s);
}

ClassSetSettings ClassSetSettingsOf(const WorksheetState& state, SheetKind kind) {
  ClassSetSettings s;
  s.kind = kind;
  if (state.OpChoice == kChoiceRandomAddSubtract) {
    s.operation = Operation::Either;
  } else {
    switch (state.OpKind) {
      case kOpSubtract:
        s.operation = Operation::Subtraction;
        break;
      case kOpMultiply:
        s.operation = Operation::Multiplication;
        break;
      case kOpDivide:
        s.operation = Operation::Division;
        break;
      default:
        s.operation = Operation::Addition;
    }
  }
  s.rangeMode = state.RangeMode;
  s.minimum = state.RangeMin;
  s.maximum = state.RangeMin + state.RangeSpan - 1;
  s.carryMode = state.CarryMode;
  s.problemsPerSheet = kind == SheetKind::Column ? 15 : state.ProblemLimit;
  s.title = state.PrintTitle;
  return s;
}

bool IsMixedAddSubtract(Operation operation) {
  return operation == Operation::Either;
}

std::span<const Integer> OpKindsOf(Operation operation) {
  static constexpr std::array<Integer, 1> kAdd{kOpAdd}, kSubtract{kOpSubtract},
      kMultiply{kOpMultiply}, kDivide{kOpDivide};
  static constexpr std::array<Integer, 2> kAddAndSubtract{kOpAdd, kOpSubtract};
  switch (operation) {
    case Operation::Subtraction:
      return kSubtract;
    case Operation::Either:
      return kAddAndSubtract;
    case Operation::Multiplication:
      return kMultiply;
    case Operation::Division:
      return kDivide;
    case Operation::Addition:
      break;
  }
  return kAdd;
}

WorksheetState DrawingStateOf(const ClassSetSettings& settings, Integer opKind) {
  WorksheetState s;
  s.OpChoice = IsMixedAddSubtract(settings.operation) ? kChoiceRandomAddSubtract : kChoiceFixed;
  s.OpKind = opKind;
  s.CarryMode = static_cast<Integer>(settings.carryMode);
  s.RangeMode = static_cast<Integer>(settings.rangeMode);
  s.RangeMin = static_cast<Integer>(settings.minimum);
  s.RangeSpan = static_cast<Integer>(settings.maximum - settings.minimum + 1);
  s.ProblemLimit = static_cast<Integer>(settings.problemsPerSheet);
  return s;
}

DrawRules DrawRulesOf(const ClassSetSettings& settings) {
  return DrawRulesFor(settings.kind);
}

namespace {

struct NamedOperation {
  Operation operation;
  std::string_view name;
};

constexpr std::array<NamedOperation, 5> kOperationNames{{
    {Operation::Addition, "add"},
    {Operation::Subtraction, "sub"},
    {Operation::Either, "mixed"},
    {Operation::Multiplication, "mul"},
    {Operation::Division, "div"},
}};

}  // namespace

std::string_view OperationName(Operation operation) {
  for (const NamedOperation& named : kOperationNames) {
    if (named.operation == operation) return named.name;
  }
  return "add";
}

std::optional<Operation> OperationNamed(std::string_view name) {
  for (const NamedOperation& named : kOperationNames) {
    if (named.name == name) return named.operation;
  }
  return std::nullopt;
}

}  // namespace tavimo

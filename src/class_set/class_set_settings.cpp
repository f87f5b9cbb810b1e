#include "class_set/class_set_settings.h"

#include <array>

namespace tavimo {

namespace {

constexpr int kLargestOperand = 9999;

// The digit-count pairs whose first number is the shorter: no subtraction or division there.
constexpr std::array<int, 3> kShortFirstPairs{1, 4, 7};
constexpr int kFourByFourPair = 9;

bool TakesAwayOrDivides(SetOperation operation) {
  return operation == SetOperation::Subtract || operation == SetOperation::AddSubtract ||
         operation == SetOperation::Divide;
}

bool UsesCarryRule(SetOperation operation) {
  return operation == SetOperation::Add || operation == SetOperation::Subtract ||
         operation == SetOperation::AddSubtract;
}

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
  for (int pair : kShortFirstPairs) {
    if (s.rangeMode == pair && TakesAwayOrDivides(s.operation)) {
      return "digit pair " + std::to_string(pair) +
             " puts the shorter number first, which subtraction and division do not take";
    }
  }
  if (s.rangeMode == kFourByFourPair && s.operation == SetOperation::Divide &&
      s.kind == SheetKind::Column) {
    return "column division has no four-digit divisor (4桁÷4桁)";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SettingsError(const ClassSetSettings& s) {
  if (s.kind == SheetKind::Column && s.operation == SetOperation::AddSubtract) {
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
  if (!UsesCarryRule(s.operation) && s.carryMode != kCarryMixed) {
    return "multiplication and division have no carry rule (only 1, 混ぜる)";
  }
  return RangeError(s);
}

ClassSetSettings ClassSetSettingsOf(const WorksheetState& state, SheetKind kind) {
  ClassSetSettings s;
  s.kind = kind;
  if (state.OpChoice == kChoiceRandomAddSubtract) {
    s.operation = SetOperation::AddSubtract;
  } else {
    switch (state.OpKind) {
      case kOpSubtract:
        s.operation = SetOperation::Subtract;
        break;
      case kOpMultiply:
        s.operation = SetOperation::Multiply;
        break;
      case kOpDivide:
        s.operation = SetOperation::Divide;
        break;
      default:
        s.operation = SetOperation::Add;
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

bool IsMixedAddSubtract(SetOperation operation) {
  return operation == SetOperation::AddSubtract;
}

std::span<const Integer> OpKindsOf(SetOperation operation) {
  static constexpr std::array<Integer, 1> kAdd{kOpAdd}, kSubtract{kOpSubtract},
      kMultiply{kOpMultiply}, kDivide{kOpDivide};
  static constexpr std::array<Integer, 2> kAddAndSubtract{kOpAdd, kOpSubtract};
  switch (operation) {
    case SetOperation::Subtract:
      return kSubtract;
    case SetOperation::AddSubtract:
      return kAddAndSubtract;
    case SetOperation::Multiply:
      return kMultiply;
    case SetOperation::Divide:
      return kDivide;
    default:
      return kAdd;
  }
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
  return DrawRules{.divisorAtMostThreeDigits = settings.kind == SheetKind::Column};
}

namespace {

struct NamedOperation {
  SetOperation operation;
  std::string_view name;
};

constexpr std::array<NamedOperation, 5> kOperationNames{{
    {SetOperation::Add, "add"},
    {SetOperation::Subtract, "sub"},
    {SetOperation::AddSubtract, "mixed"},
    {SetOperation::Multiply, "mul"},
    {SetOperation::Divide, "div"},
}};

}  // namespace

std::string_view OperationName(SetOperation operation) {
  for (const NamedOperation& named : kOperationNames) {
    if (named.operation == operation) return named.name;
  }
  return "add";
}

std::optional<SetOperation> OperationNamed(std::string_view name) {
  for (const NamedOperation& named : kOperationNames) {
    if (named.name == name) return named.operation;
  }
  return std::nullopt;
}

}  // namespace tavimo

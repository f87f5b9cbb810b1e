#include "class_set/class_set_settings.h"

#include <array>

#include "core/column_divisor.h"
#include "core/digit_pair.h"
#include "core/problem.h"

namespace tavimo {

namespace {

constexpr int kLargestOperand = 9999;

using Fault = SettingsFault::Kind;

std::optional<SettingsFault> RangeFault(const ClassSetSettings& s) {
  if (s.rangeMode < kRangeFree || s.rangeMode > 9) {
    return SettingsFault{Fault::RangeModeUnknown, s.rangeMode};
  }
  if (s.rangeMode == kRangeFree) {
    for (int bound : {s.minimum, s.maximum}) {
      if (bound < 0 || bound > kLargestOperand) return SettingsFault{Fault::BoundOutside, bound};
    }
    if (s.minimum > s.maximum) {
      return SettingsFault{Fault::MinimumAboveMaximum, s.minimum, s.maximum};
    }
    return std::nullopt;
  }
  switch (ClosureOf(*DigitPairOf(s.rangeMode), s.operation, s.kind)) {
    case PairClosure::Open:
      return std::nullopt;
    case PairClosure::ShorterFirst:
      return SettingsFault{Fault::ShorterNumberFirst, s.rangeMode};
    case PairClosure::DivisorTooLong:
      return SettingsFault{Fault::ColumnDivisorTooLong, s.rangeMode};
  }
  return std::nullopt;
}

}  // namespace

std::optional<SettingsFault> ClassSetSettings::Validate() const {
  if (kind == SheetKind::Column && operation == Operation::Either) {
    return SettingsFault{Fault::MixedOnColumnSheet};
  }
  if (problemsPerSheet != 15 && problemsPerSheet != 12) {
    return SettingsFault{Fault::ProblemsPerSheet, problemsPerSheet};
  }
  if (kind == SheetKind::Column && problemsPerSheet != 15) {
    return SettingsFault{Fault::ColumnProblemsPerSheet};
  }
  if (carryMode < kCarryMixed || carryMode > kCarryRequired) {
    return SettingsFault{Fault::CarryRuleUnknown, carryMode};
  }
  if (!HasCarryRule(operation) && carryMode != kCarryMixed) {
    return SettingsFault{Fault::CarryRuleWithoutCarry};
  }
  return RangeFault(*this);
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

std::span<const Operation> ProblemOperationsOf(Operation operation) {
  static constexpr std::array<Operation, 1> kAdd{Operation::Addition},
      kSubtract{Operation::Subtraction}, kMultiply{Operation::Multiplication},
      kDivide{Operation::Division};
  static constexpr std::array<Operation, 2> kAddAndSubtract{Operation::Addition,
                                                            Operation::Subtraction};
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

WorksheetState DrawingStateOf(const ClassSetSettings& settings, Operation problemOperation) {
  WorksheetState s;
  s.OpChoice = IsMixedAddSubtract(settings.operation) ? kChoiceRandomAddSubtract : kChoiceFixed;
  s.OpKind = CodeOf(problemOperation);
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

#include "class_set/class_set_settings.h"

#include <array>

#include "core/column_divisor.h"
#include "core/digit_pair.h"
#include "core/problem.h"

namespace tavimo {

ClassSetSettings ClassSetSettingsOf(const WorksheetState& state, SheetKind kind) {
  return {SettingsOf(state, kind), state.PrintTitle};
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

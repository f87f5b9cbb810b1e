/*
 * Maps class set settings onto what drawing works from: the operations a single problem may take,
 * a WorksheetState filled with the settings' codes, and the draw rules for the sheet kind.
 */
#include "class_set/drawing_state.h"

#include <array>

#include "core/column_divisor.h"
#include "core/problem.h"

namespace tavimo {

bool IsMixedAddSubtract(Operation operation) {
  return operation == Operation::Either;
}

// Either gives addition and subtraction together; every other operation gives itself alone. The
// arrays are static, so the returned span stays valid after the call.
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
  // A mixed set is marked as random add-or-subtract, while OpKind holds the operation of the
  // problem being drawn.
  s.OpChoice = IsMixedAddSubtract(settings.operation) ? kChoiceRandomAddSubtract : kChoiceFixed;
  s.OpKind = CodeOf(problemOperation);
  s.CarryMode = CodeOf(settings.carryRule);
  s.RangeMode = static_cast<Integer>(settings.rangeMode);
  s.RangeMin = static_cast<Integer>(settings.minimum);
  // The span counts both ends: minimum 10 and maximum 99 give 90.
  s.RangeSpan = static_cast<Integer>(settings.maximum - settings.minimum + 1);
  s.ProblemLimit = static_cast<Integer>(settings.problemsPerSheet);
  return s;
}

DrawRules DrawRulesOf(const ClassSetSettings& settings) {
  return DrawRulesFor(settings.kind, settings.problemChoices);
}

}  // namespace tavimo

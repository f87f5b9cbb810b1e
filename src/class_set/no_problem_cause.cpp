/*
 * Finds which one rule of the settings shuts out every problem by trying the settings again with a
 * single rule loosened and asking each operation's problem pool whether anything then fits. The
 * rules are tried in a fixed order, the trivial rule first, and the first loosening that lets a
 * problem through is the answer; when none does, the range itself is blamed.
 */
#include "class_set/no_problem_cause.h"

#include "class_set/drawing_state.h"
#include "class_set/problem_pool.h"

namespace tavimo {

namespace {

// True as soon as the pool of any operation drawn (one, or addition and subtraction) holds a
// problem.
bool AnyProblemFits(const ClassSetSettings& settings, bool withoutTrivial) {
  for (Operation operation : ProblemOperationsOf(settings.operation)) {
    if (ProblemPool(settings, operation, withoutTrivial).Size() > 0) return true;
  }
  return false;
}

}  // namespace

NoProblemCause WhyNoProblemFits(const ClassSetSettings& settings, const SetChoices& choices) {
  // Only here is the trivial rule turned off; every later try keeps it as chosen, so each names
  // one rule alone.
  if (choices.noTrivialProblems && AnyProblemFits(settings, false)) {
    return NoProblemCause::TrivialRule;
  }
  if (settings.kind == SheetKind::Column && settings.operation == Operation::Division) {
    ClassSetSettings onNormalSheet = settings;
    onNormalSheet.kind = SheetKind::Normal;
    if (AnyProblemFits(onNormalSheet, choices.noTrivialProblems)) {
      return NoProblemCause::ColumnDivisor;
    }
  }
  if (settings.carryRule != CarryRule::Mixed) {
    ClassSetSettings eitherCarry = settings;
    eitherCarry.carryRule = CarryRule::Mixed;
    if (AnyProblemFits(eitherCarry, choices.noTrivialProblems)) return NoProblemCause::CarryRule;
  }
  if (!settings.problemChoices.types.empty()) {
    ClassSetSettings anyType = settings;
    anyType.problemChoices.types.clear();
    if (AnyProblemFits(anyType, choices.noTrivialProblems)) return NoProblemCause::ProblemTypes;
  }
  if (settings.problemChoices.remainder != RemainderRule::Mixed) {
    ClassSetSettings eitherRemainder = settings;
    eitherRemainder.problemChoices.remainder = RemainderRule::Mixed;
    if (AnyProblemFits(eitherRemainder, choices.noTrivialProblems)) {
      return NoProblemCause::RemainderRule;
    }
  }
  if (settings.problemChoices.answer) {
    ClassSetSettings anyAnswer = settings;
    anyAnswer.problemChoices.answer.reset();
    if (AnyProblemFits(anyAnswer, choices.noTrivialProblems)) return NoProblemCause::AnswerRange;
  }
  return NoProblemCause::Range;
}

}  // namespace tavimo

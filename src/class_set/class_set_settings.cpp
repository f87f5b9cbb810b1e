/*
 * Checks a class set's settings, and derives them and the set's problem choices from the worksheet
 * state and the session.
 */
#include "class_set/class_set_settings.h"

#include "core/choices_fault.h"
#include "core/choices_in_force.h"

namespace tavimo {

std::optional<SettingsFault> ClassSetSettings::Validate() const {
  if (auto fault = SheetSettings::Validate()) return fault;
  return ChoicesFault(problemChoices, operation);
}

ClassSetSettings ClassSetSettingsOf(const WorksheetState& state, SheetKind kind) {
  return {SettingsOf(state, kind), state.PrintTitle, {}};
}

ProblemChoices ChoicesOfClassSet(const ProblemChoices& session, Operation operation) {
  const ProblemChoices inForce = ChoicesInForce(session, operation);
  ProblemChoices choices = inForce;
  // These two are cleared because the set keeps its own versions of them in SetChoices.
  choices.noRepeatOnSheet = false;
  choices.noTrivialProblems = false;
  return choices;
}

}  // namespace tavimo

#include "class_set/class_set_settings.h"

#include "core/choices_fault.h"

namespace tavimo {

std::optional<SettingsFault> ClassSetSettings::Validate() const {
  if (auto fault = SheetSettings::Validate()) return fault;
  return ChoicesFault(problemChoices, operation);
}

ClassSetSettings ClassSetSettingsOf(const WorksheetState& state, SheetKind kind) {
  return {SettingsOf(state, kind), state.PrintTitle, {}};
}

}  // namespace tavimo

#include "core/choices_fault.h"

namespace tavimo {

std::optional<SettingsFault> ChoicesFault(const ProblemChoices& choices, Operation operation) {
  using Fault = SettingsFault::Kind;
  if (operation != Operation::Division) {
    if (choices.remainder != RemainderRule::None) return SettingsFault{Fault::RemainderNotDivision};
    if (choices.checkLine) return SettingsFault{Fault::CheckLineNotDivision};
  }
  return std::nullopt;
}

}  // namespace tavimo

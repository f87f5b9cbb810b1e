/*
 * Checks the choices against the operation in a fixed order and reports the first failure. The
 * remainder and check line, which belong to division, come first, then each type in the order the
 * choices hold them.
 */
#include "core/choices_fault.h"

#include <algorithm>

namespace tavimo {

std::optional<SettingsFault> ChoicesFault(const ProblemChoices& choices, Operation operation) {
  using Fault = SettingsFault::Kind;
  if (operation != Operation::Division) {
    if (choices.remainder != RemainderRule::None) return SettingsFault{Fault::RemainderNotDivision};
    if (choices.checkLine) return SettingsFault{Fault::CheckLineNotDivision};
  }
  for (ProblemType type : choices.types) {
    if (!TypeFits(type, operation)) {
      // The fault names the type by its index in kProblemTypes, not by its place in the choices.
      const auto place = std::find(kProblemTypes.begin(), kProblemTypes.end(), type);
      return SettingsFault{Fault::TypeNotOperation,
                           static_cast<int>(place - kProblemTypes.begin())};
    }
  }
  return std::nullopt;
}

}  // namespace tavimo

/*
 * Returns a copy that clears the division-only settings for other operations and drops each type
 * that does not fit the operation.
 */
#include "core/choices_in_force.h"

#include <algorithm>

namespace tavimo {

ProblemChoices ChoicesInForce(ProblemChoices choices, Operation operation) {
  if (operation != Operation::Division) {
    choices.remainder = RemainderRule::None;
    choices.checkLine = false;
  }
  std::erase_if(choices.types,
                [operation](ProblemType type) { return !TypeFits(type, operation); });
  return choices;
}

}  // namespace tavimo

#pragma once

#include "core/operation.h"
#include "core/problem_choices.h"

namespace tavimo {

// What of the choices a sheet of the operation draws by: a remainder and its check line only on
// division, only the types of the operation's problems. The session keeps a teacher's choices
// whatever the operation, so that trying addition and going back to division loses none of
// them, and a type of another operation never leaves a sheet with no problem at all.
ProblemChoices ChoicesInForce(ProblemChoices choices, Operation operation);

}  // namespace tavimo

#pragma once

#include <string>

#include "core/operation.h"
#include "core/problem_choices.h"

namespace tavimo {

// The choices of 「問題の種類…」 that a sheet of the operation follows and that differ from their
// defaults, in words ("あまり：全部あり　確かめの式　型：…"); empty when there is none, so that a
// summary of the settings reads as it did before the choices existed.
std::u16string ProblemChoicesSummary(const ProblemChoices& choices, Operation operation);

}  // namespace tavimo

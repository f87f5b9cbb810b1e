#pragma once

#include <optional>

#include "core/operation.h"
#include "core/problem_choices.h"
#include "core/settings_fault.h"

namespace tavimo {

// The first reason the choices do not go with a sheet of the operation, or nothing: a remainder
// and its check line are a division's, and each problem type sorts the problems of its own
// operation.
std::optional<SettingsFault> ChoicesFault(const ProblemChoices& choices, Operation operation);

}  // namespace tavimo

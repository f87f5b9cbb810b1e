#pragma once

#include <optional>
#include <string_view>

#include "core/operation.h"

namespace tavimo {

// Short names for files and the command line: "add", "sub", "mixed", "mul", "div".
std::string_view OperationName(Operation operation);
std::optional<Operation> OperationNamed(std::string_view name);

}  // namespace tavimo

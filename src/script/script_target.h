#pragma once

#include <optional>
#include <string>

#include "script/script_line.h"
#include "ui/application.h"

namespace tavimo {

// Why a script line cannot act, as on screen: it must name an open window and, but for close,
// one of its controls; type and blur need a text box. Nothing when it can act.
std::optional<std::string> WhyNotPlayable(const Application& application, const ScriptLine& line);

}  // namespace tavimo

#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "script/state_dump.h"
#include "ui/application.h"
#include "ui/user_actions.h"

namespace tavimo {

// Where a script's actions go: the application itself (the headless driver) or the desktop's
// windows, which hand them to it and show the outcome. Dumps read the application.
struct ScriptStage {
  const Application& application;
  UserActions& actions;
  std::ostream& dumps;
  // What the output services have made so far, for the dump.
  std::function<OutputRecord()> outputs;
};

// Plays one line of a script; the reason when the line is an error.
std::optional<std::string> PlayScriptLine(std::string_view line, ScriptStage& stage);

// Plays a script line by line until its end or the program's; "line K: reason" for the first line
// that cannot be played, after which nothing more runs.
std::optional<std::string> PlayScript(std::istream& script, ScriptStage& stage);

}  // namespace tavimo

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

// Why a script stopped before its end.
struct ScriptStop {
  enum class Cause {
    RefusedLine,       // a line the player rejects, or one too long to read
    UnreadableScript,  // the script itself cannot be read
    LostDump,          // a dump could not be written where the dumps go
  };
  Cause cause;
  std::string reason;
};

// Plays a script line by line until its end or the program's; for the first line that cannot be
// played "line K: reason", after which nothing more runs. A dump that cannot be written stops the
// script too: whoever reads the dumps would otherwise take a short record for the whole.
std::optional<ScriptStop> PlayScript(std::istream& script, ScriptStage& stage);

}  // namespace tavimo

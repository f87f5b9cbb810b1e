#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/state_dump.h"
#include "qt/window_set.h"

namespace tavimo {

// Plays a script of the headless driver on the desktop program, through the same entry points as
// the mouse and keyboard, so that a session can be set up to be looked at or photographed. `dump`
// lines write the state to dumps, as the driver does, with what outputs reports of the output
// services (nothing, without it). Stops when the program ends; returns "line K: reason" for the
// first line it cannot play.
std::optional<std::string> ReplayScript(std::istream& script, WindowSet& windows,
                                        std::ostream& dumps,
                                        const std::function<OutputRecord()>& outputs = {});

}  // namespace tavimo

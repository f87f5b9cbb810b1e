#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drill/drill_request.h"

namespace tavimo {

struct ParsedMakeOptions;

// `tavimo-cli make --drill grid|times-table`: the drill's own options, beside the set's; a grid's
// operation comes from --op.
using DrillOptions = DrillRules;

// Whether the arguments ask for a drill (--drill anywhere among the options).
bool AsksForDrill(std::span<const std::string_view> arguments);

// The options of a drill: its own are taken out, and the rest are read by parseSet as for any
// set, then checked to go with the drill.
ParsedMakeOptions ParseDrillMakeOptions(
    std::span<const std::string_view> arguments,
    const std::function<ParsedMakeOptions(std::span<const std::string_view>)>& parseSet);

// The lines of `make --help` that name the drills' options.
std::string_view DrillUsage();

}  // namespace tavimo

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drill/grid_set.h"
#include "drill/times_table.h"

namespace tavimo {

struct ParsedMakeOptions;

// `tavimo-cli make --drill grid|times-table`: the drill's own options, beside the set's.
struct DrillOptions {
  enum class Kind { Grid, TimesTable };
  Kind kind = Kind::Grid;
  GridSetRules grid;      // Grid; its operation comes from --op
  TimesTableRules table;  // TimesTable
};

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

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "class_set/class_set_maker.h"
#include "class_set/set_document.h"
#include "cli/drill_options.h"

namespace tavimo {

// What `tavimo-cli make` was asked for, checked value by value; the names file is read later.
struct MakeOptions {
  bool help = false;
  // The settings and choices of the set, its seed and its number of sheets. No names yet.
  ClassSetRequest request;
  bool seedGiven = false;
  std::string namesFile;  // one sheet per name when given
  std::string code;       // remakes the one sheet of the code when given
  PaperSize paper = PaperSize::A4;
  SetPrintOptions print;
  bool json = false;
  std::string output;                 // empty: standard output, for JSON only
  std::optional<DrillOptions> drill;  // a 百ます or 九九 set instead of the sheets above
};

// The options after `make`, or why they are none (for the user, naming the option).
struct ParsedMakeOptions {
  std::optional<MakeOptions> options;
  std::string error;
};

ParsedMakeOptions ParseMakeOptions(std::span<const std::string_view> arguments);

// The text of `tavimo-cli make --help`: every option, what it does, the exit statuses and an
// example.
std::string_view MakeUsage();

}  // namespace tavimo

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "class_set/class_set_settings.h"
#include "class_set/code_symbols.h"

namespace tavimo {

// A set has 1 to kMaxSheets sheets; its code gives each sheet's place among them.
inline constexpr int kMaxSheets = 1000;

// Seeds run from 0 to kSeedCount - 1: what thirteen symbols of 25 hold beside the settings (the
// free range alone takes over 25 bits), the choices and the place.
inline constexpr std::uint64_t kSeedCount = 124'163;

// Fourteen symbols: thirteen of data and a check symbol, printed as "XXXX-XXXX-XXXX-XX".
inline constexpr std::size_t kSheetCodeSymbols = 14;

// A sheet whose problems follow choices beyond its settings (a remainder, a check line, problem
// types) has two symbols more, which carry those choices; every other sheet keeps the fourteen.
inline constexpr std::size_t kLongSheetCodeSymbols = 16;

// What a sheet's code carries: enough to draw that sheet and its answers again anywhere. The
// title and the pupil's name stay out of it; the free range (minimum, maximum) is carried only
// when rangeMode is the free range. Of the settings' problem choices, the remainder rule, the
// check line and the problem types are carried; the others are none a set's code can carry.
struct SheetCodeFields {
  ClassSetSettings settings;
  SetChoices choices;
  std::uint64_t seed = 0;
  int place = 1;  // 1 .. kMaxSheets
};

// The code of valid settings whose problem choices a code carries, a seed below kSeedCount and a
// place within 1 .. kMaxSheets; anything else is the caller's fault and throws
// std::invalid_argument.
std::string SheetCode(const SheetCodeFields& fields);

// The fields of a typed code, or why it is none.
struct ReadSheetCodeResult {
  std::optional<SheetCodeFields> fields;
  CodeFault fault;
};

ReadSheetCodeResult ReadSheetCode(std::string_view typed);

}  // namespace tavimo

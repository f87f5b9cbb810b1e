#pragma once

#include <array>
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

// Each number's own range and the answer's take one symbol more that says which of them the
// sheet has, and six for each of them: 23, 29 or 35 symbols.
inline constexpr std::size_t kBoundsMarkSymbols = 1;
inline constexpr std::size_t kSymbolsPerBounds = 6;

// Every length a code has, shortest first.
inline constexpr std::array<std::size_t, 5> kSheetCodeLengths{
    kSheetCodeSymbols, kLongSheetCodeSymbols,
    kLongSheetCodeSymbols + kBoundsMarkSymbols + kSymbolsPerBounds,
    kLongSheetCodeSymbols + kBoundsMarkSymbols + 2 * kSymbolsPerBounds,
    kLongSheetCodeSymbols + kBoundsMarkSymbols + 3 * kSymbolsPerBounds};

// The length of a code nearest to what was typed (the shorter of two as near): the one a teacher
// was most likely typing, for a message about a symbol too many or too few.
std::size_t NearestCodeLength(std::size_t typedSymbols);

// What a sheet's code carries: enough to draw that sheet and its answers again anywhere. The
// title and the pupil's name stay out of it; the free range (minimum, maximum) is carried only
// when rangeMode is the free range. Of the settings' problem choices, every one but the single
// sheet's own (no repeat, no trivial problem) is carried.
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

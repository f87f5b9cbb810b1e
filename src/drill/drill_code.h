#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "class_set/code_symbols.h"
#include "drill/hundred_grid.h"
#include "drill/times_table.h"

namespace tavimo {

// A drill sheet's code has thirteen symbols, "XXXX-XXXX-XXXX-X" (twelve of data and a check
// symbol), in the alphabet of the class sets' codes: one symbol shorter than theirs, so that no
// code of one kind ever reads as the other and every code printed before stays as it was.
inline constexpr std::size_t kDrillCodeSymbols = 13;

// What remakes a 百ます sheet: the grid's rules, where its left numbers stand, the seed and the
// grid's number (the sheets of a grid repeated over several days, or of a class given one grid,
// share it, and so their code).
struct GridCodeFields {
  GridRules rules;
  bool leftHanded = false;
  std::uint64_t seed = 0;
  int gridNumber = 1;  // 1 .. kMaxSheets

  bool operator==(const GridCodeFields&) const = default;
};

// What remakes a 九九 sheet: the rules, the seed and the sheet's place in its set.
struct TimesTableCodeFields {
  TimesTableRules rules;
  std::uint64_t seed = 0;
  int place = 1;  // 1 .. kMaxSheets

  bool operator==(const TimesTableCodeFields&) const = default;
};

using DrillCodeFields = std::variant<GridCodeFields, TimesTableCodeFields>;

// The code of fields within their ranges (a seed below kSeedCount, valid rules); anything else
// is the caller's fault and throws std::invalid_argument.
std::string DrillCode(const DrillCodeFields& fields);

// The fields of a typed drill code; none when it is no drill's code (of another length, mistyped,
// or naming no sheet): the caller then reads it as a class set's code, which says why.
std::optional<DrillCodeFields> ReadDrillCode(std::string_view typed);

}  // namespace tavimo

/*
 * Makes a class's grid sets and remakes one sheet from a code. Both paths go through SheetOf,
 * which draws the grid from the seed and grid number and writes the same rules, seed and number
 * into the sheet's code. Passing that code's fields to GridSetOfCode therefore draws the same grid
 * again.
 */
#include "drill/grid_set.h"

#include <utility>

#include "drill/drill_code.h"

namespace tavimo {

namespace {

GridSheet SheetOf(const GridSetRules& rules, std::uint64_t seed, int place, int gridNumber) {
  GridSheet sheet;
  sheet.place = place;
  sheet.gridNumber = gridNumber;
  sheet.grid = DrawHundredGrid(rules.grid, seed, gridNumber);
  sheet.code = DrillCode(GridCodeFields{rules.grid, rules.leftHanded, seed, gridNumber});
  return sheet;
}

}  // namespace

GridSet MakeGridSet(const GridSetRules& rules, std::u16string title, std::uint64_t seed, int pupils,
                    const std::vector<std::u16string>& names) {
  GridSet set{rules, std::move(title), seed, {}};
  // When names are given, they set the count: three names with pupils set to 30 make three sheets.
  const int count = names.empty() ? pupils : static_cast<int>(names.size());
  for (int place = 1; place <= count; ++place) {
    // With sameGrid every pupil gets grid number 1 and so the same grid; otherwise a pupil's grid
    // number is their place.
    GridSheet sheet = SheetOf(rules, seed, place, rules.sameGrid ? 1 : place);
    if (!names.empty()) sheet.name = names[static_cast<std::size_t>(place - 1)];
    set.pupils.push_back(std::move(sheet));
  }
  return set;
}

GridSet GridSetOfCode(const GridRules& rules, bool leftHanded, std::uint64_t seed, int gridNumber,
                      std::u16string title) {
  GridSetRules setRules;
  setRules.grid = rules;
  setRules.leftHanded = leftHanded;
  // Only the grid rules and left-handedness come from the code, so days stay 1 and no record sheet
  // is added.
  return {setRules, std::move(title), seed, {SheetOf(setRules, seed, 1, gridNumber)}};
}

}  // namespace tavimo

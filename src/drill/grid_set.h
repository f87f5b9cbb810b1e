#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drill/hundred_grid.h"

namespace tavimo {

// How a class's 百ます sheets are made: the grid's rules; the left numbers down the right side
// for left-handed pupils (the hand then hides no number it needs); every pupil a grid of their
// own, or the whole class the same grid (so that times compare); each pupil's grid on days
// sheets, for the same grid done day after day; and a record sheet for each pupil.
struct GridSetRules {
  GridRules grid;
  bool leftHanded = false;
  bool sameGrid = false;
  int days = 1;  // 1 .. kMaxSheets, and days × pupils no more than kMaxSheets
  bool recordSheet = false;

  bool operator==(const GridSetRules&) const = default;
};

// One pupil's grid, with the code that remakes it.
struct GridSheet {
  int place = 1;  // the pupil's place in the set, 1 ..
  int gridNumber = 1;
  std::string code;
  std::u16string name;  // empty unless the set was made for a list of names
  HundredGrid grid;
};

struct GridSet {
  GridSetRules rules;
  std::u16string title;
  std::uint64_t seed = 0;
  std::vector<GridSheet> pupils;
};

// The sets a command or a form may ask for: pupils (1 ..) with their names, or as many unnamed;
// the caller keeps the seed below kSeedCount and the sheets within kMaxSheets.
GridSet MakeGridSet(const GridSetRules& rules, std::u16string title, std::uint64_t seed, int pupils,
                    const std::vector<std::u16string>& names);

// The pupil's sheet a code remakes, alone in a set of one, for one day.
GridSet GridSetOfCode(const GridRules& rules, bool leftHanded, std::uint64_t seed, int gridNumber,
                      std::u16string title);

}  // namespace tavimo

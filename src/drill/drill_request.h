#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drill/grid_set.h"
#include "drill/times_table.h"

namespace tavimo {

enum class DrillKind { Grid, TimesTable };

// What a drill's set is drawn by, whichever front end asks: the drill and its rules (a grid's or
// the times table's; the other's are not read).
struct DrillRules {
  DrillKind kind = DrillKind::Grid;
  GridSetRules grid;
  TimesTableRules table;

  bool operator==(const DrillRules&) const = default;
};

// Why rules or a request make no set, with the numbers at fault; each front end words it.
struct DrillFault {
  enum class Kind {
    MixedGrid,            // a grid's operation is Either: a grid has one operation
    NoDan,                // the times table with no 段 chosen
    WeakFactsOnAllFacts,  // weights on the sheet that holds every fact once
    Days,                 // days outside 1 .. kMaxSheets
    TooManySheets,        // pupils × days beyond kMaxSheets
  };
  Kind kind = Kind::MixedGrid;
  int pupils = 0;  // TooManySheets
  int days = 0;    // Days, TooManySheets

  bool operator==(const DrillFault&) const = default;
};

bool DaysInRange(long long days);

// The first fault of the rules alone, or none.
std::optional<DrillFault> FaultOf(const DrillRules& rules);

// A whole set as asked: its rules, title and seed (below kSeedCount), and count pupils (1 ..
// kMaxSheets), or one a name when names are given.
struct DrillRequest {
  DrillRules rules;
  std::u16string title;
  std::uint64_t seed = 0;
  int count = 1;
  std::vector<std::u16string> names;

  int Pupils() const { return names.empty() ? count : static_cast<int>(names.size()); }
};

// The first fault of the request, its rules' first: a grid's days for every pupil must stay
// within a set's sheets.
std::optional<DrillFault> FaultOf(const DrillRequest& request);

}  // namespace tavimo

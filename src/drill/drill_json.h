#pragma once

#include <string>

#include "class_set/class_set.h"
#include "drill/grid_set.h"
#include "drill/times_table.h"

namespace tavimo {

// A grid set for other tools: {"drill": "grid", "op", "size", "leftHanded", "sameGrid", "days",
// "title", "seed", "sheets": [{"code", "name", "place", "day", "grid": {"op", "left": [...],
// "top": [...], "answers": [[...], ...]}}, ...]}, one entry for every printed sheet (a pupil's
// grid on each of its days), the answers a row for each left number.
std::string GridSetJson(const GridSet& set);

// A 九九 set: {"drill": "times-table", "dan": [...], "order", "weakFacts", "problemsPerSheet",
// "title", "seed", "sheets": [{"code", "name", "place", "problems": [{"op", "a", "b",
// "answer"}, ...]}, ...]}.
std::string TimesTableJson(const TimesTableRules& rules, const ClassSet& set);

}  // namespace tavimo

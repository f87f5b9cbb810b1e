#pragma once

#include <vector>

#include "class_set/set_document.h"
#include "drill/grid_set.h"
#include "output/print_document.h"

namespace tavimo {

// One page of a grid set's document: a pupil's grid (problems or answers) or record sheet.
struct GridPage {
  enum class Kind { Problems, Answers, Record };
  std::size_t pupil = 0;
  Kind kind = Kind::Problems;

  bool operator==(const GridPage&) const = default;
};

// Each pupil's grid on as many sheets as the days, then their record sheet when asked, then their
// answer page when each goes after its sheets; answers after all sheets come last, one a pupil.
std::vector<GridPage> GridPageOrder(const GridSet& set, AnswerOrder order);

// The whole set as one document, its title the set's.
PrintDocument GridSetDocument(GridSet set, AnswerOrder order);

}  // namespace tavimo

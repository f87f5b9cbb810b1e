#pragma once

#include "drill/grid_set.h"
#include "output/page_model.h"

namespace tavimo {

// The tries a record sheet has room for.
inline constexpr int kRecordTries = 20;

// A pupil's record of their 百ます tries: the title with 「きろく」, 名前, a table of
// kRecordTries rows (回, 日付, タイム, 正かいの数), and a plain chart area below it with a
// column for each try, where the pupil plots their times.
Page LayOutRecordPage(const GridSet& set, const GridSheet& sheet, const Paper& paper,
                      TextWidths& widths);

}  // namespace tavimo

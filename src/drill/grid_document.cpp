/*
 * Turns a grid set into a document that is laid out on demand. GridSetDocument moves the set into
 * a shared const copy held by the layOut closure. Each call of that closure walks the sequence
 * GridPageOrder gives and lays out a problems, answers or record page for each entry, using the
 * paper and text widths it is handed.
 */
#include "drill/grid_document.h"

#include <memory>
#include <utility>

#include "drill/grid_page.h"
#include "drill/record_page.h"

namespace tavimo {

std::vector<GridPage> GridPageOrder(const GridSet& set, AnswerOrder order) {
  std::vector<GridPage> pages;
  for (std::size_t p = 0; p < set.pupils.size(); ++p) {
    // For example, two pupils, two days, a record sheet and AfterEachSheet give P0 P0 R0 A0 P1 P1
    // R1 A1, while AfterAllSheets moves A0 and A1 to the end.
    for (int day = 0; day < set.rules.days; ++day) pages.push_back({p, GridPage::Kind::Problems});
    if (set.rules.recordSheet) pages.push_back({p, GridPage::Kind::Record});
    if (order == AnswerOrder::AfterEachSheet) pages.push_back({p, GridPage::Kind::Answers});
  }
  if (order == AnswerOrder::AfterAllSheets) {
    for (std::size_t p = 0; p < set.pupils.size(); ++p) {
      pages.push_back({p, GridPage::Kind::Answers});
    }
  }
  return pages;
}

PrintDocument GridSetDocument(GridSet set, AnswerOrder order) {
  PrintDocument document;
  document.title = set.title;
  // The shared pointer keeps the set alive after this function returns and lets the closure be
  // copied without copying the set.
  auto shared = std::make_shared<const GridSet>(std::move(set));
  document.layOut = [shared, order](const Paper& paper, TextWidths& widths) {
    std::vector<Page> pages;
    for (const GridPage& at : GridPageOrder(*shared, order)) {
      const GridSheet& sheet = shared->pupils[at.pupil];
      switch (at.kind) {
        case GridPage::Kind::Problems:
          pages.push_back(LayOutGridPage(*shared, sheet, SheetSide::Problems, paper, widths));
          break;
        case GridPage::Kind::Answers:
          pages.push_back(LayOutGridPage(*shared, sheet, SheetSide::Answers, paper, widths));
          break;
        case GridPage::Kind::Record:
          pages.push_back(LayOutRecordPage(*shared, sheet, paper, widths));
          break;
      }
    }
    return pages;
  };
  return document;
}

}  // namespace tavimo

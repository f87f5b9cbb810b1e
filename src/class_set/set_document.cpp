#include "class_set/set_document.h"

#include <memory>
#include <utility>

#include "class_set/column_set_page.h"
#include "class_set/normal_set_page.h"
#include "class_set/sheet_heading.h"

namespace tavimo {

namespace {

// The advance of a half-width digit in ems of the set's face: half an em in a fixed-pitch Japanese
// face, measured since a stand-in face may differ.
double DigitAdvance(TextWidths& widths) {
  constexpr double kSize = 100;
  const double advance = widths.Width(u"0", SetFace(), kSize) / kSize;
  return advance > 0 ? advance : 0.5;
}

}  // namespace

std::vector<SetPage> SetPageOrder(std::size_t sheetCount, AnswerOrder order) {
  std::vector<SetPage> pages;
  for (std::size_t i = 0; i < sheetCount; ++i) {
    pages.push_back({i, SheetSide::Problems});
    if (order == AnswerOrder::AfterEachSheet) pages.push_back({i, SheetSide::Answers});
  }
  if (order == AnswerOrder::AfterAllSheets) {
    for (std::size_t i = 0; i < sheetCount; ++i) pages.push_back({i, SheetSide::Answers});
  }
  return pages;
}

Page LayOutSetPage(const ClassSet& set, const SetSheet& sheet, SheetSide side,
                   const SetPrintOptions& options, const Paper& paper, TextWidths& widths) {
  const SetPageFrame frame = SetPageFrameOf(paper);
  const bool answers = side == SheetSide::Answers;
  Page page;
  const SheetHeading heading{set.settings.title, sheet.name, sheet.code,
                             set.settings.problemsPerSheet, answers};
  const PageBox body = PlaceSheetHeading(heading, frame, widths, page);
  const bool column = set.settings.kind == SheetKind::Column;
  if (column && !(answers && options.columnAnswers == ColumnAnswerForm::OneLine)) {
    PlaceColumnProblems(sheet.problems, answers, body, frame.scale, page);
  } else {
    PlaceNormalProblems(sheet.problems, answers, body, frame.scale, DigitAdvance(widths), page);
  }
  return page;
}

PrintDocument ClassSetDocument(ClassSet set, const SetPrintOptions& options) {
  PrintDocument document;
  document.title = set.settings.title;
  // The document is copied with its function; the set, of up to a thousand sheets, is not.
  auto shared = std::make_shared<const ClassSet>(std::move(set));
  document.layOut = [shared, options](const Paper& paper, TextWidths& widths) {
    std::vector<Page> pages;
    for (const SetPage& at : SetPageOrder(shared->sheets.size(), options.answerOrder)) {
      pages.push_back(
          LayOutSetPage(*shared, shared->sheets[at.sheet], at.side, options, paper, widths));
    }
    return pages;
  };
  return document;
}

ClassSet SetOfRemadeSheet(const RemadeSheet& remade, std::u16string title) {
  ClassSet set;
  set.settings = remade.settings;
  set.settings.title = std::move(title);
  set.choices = remade.choices;
  set.seed = remade.seed;
  set.sheets.push_back(remade.sheet);
  return set;
}

}  // namespace tavimo

#include "class_set/set_document.h"

#include <algorithm>
#include <memory>
#include <optional>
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

// Column sheets stand in columns on their problem pages, and on their answer pages unless the
// answers are asked for one line each.
bool InColumns(const ClassSet& set, SheetSide side, const SetPrintOptions& options) {
  if (set.settings.kind != SheetKind::Column) return false;
  return side == SheetSide::Problems || options.columnAnswers == ColumnAnswerForm::Worked;
}

// One page of a sheet; the worked forms of a column sheet's problems come from its caller, which
// works them once for both pages of the sheet.
Page LayOutPage(const ClassSet& set, const SetSheet& sheet, SheetSide side,
                const SetPrintOptions& options,
                const std::vector<std::optional<WorkedProblem>>& worked, const Paper& paper,
                TextWidths& widths) {
  const SetPageFrame frame = SetPageFrameOf(paper);
  const bool answers = side == SheetSide::Answers;
  Page page;
  const SheetHeading heading{set.settings.title, sheet.name, sheet.code,
                             set.settings.problemsPerSheet, answers};
  const PageBox body = PlaceSheetHeading(heading, frame, widths, page);
  // A check line goes with one-line answers only: the worked form checks itself, and the set's
  // code carries the choice, so a remade sheet gets it too.
  if (InColumns(set, side, options)) {
    PlaceColumnProblems(sheet.problems, worked, answers, body, frame.scale, page);
  } else {
    PlaceNormalProblems(sheet.problems, answers, body, frame.scale, DigitAdvance(widths), page,
                        WithCheckLine(set.settings.problemChoices.checkLine));
  }
  return page;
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
  const auto worked = InColumns(set, side, options) ? WorkedProblemsOf(sheet.problems)
                                                    : std::vector<std::optional<WorkedProblem>>{};
  return LayOutPage(set, sheet, side, options, worked, paper, widths);
}

PrintDocument ClassSetDocument(ClassSet set, const SetPrintOptions& options) {
  PrintDocument document;
  document.title = set.settings.title;
  // The document is copied with its function; the set, of up to a thousand sheets, is not.
  auto shared = std::make_shared<const ClassSet>(std::move(set));
  document.layOut = [shared, options](const Paper& paper, TextWidths& widths) {
    const std::vector<SetPage> order = SetPageOrder(shared->sheets.size(), options.answerOrder);
    // Sheet by sheet, so that a column sheet's problems are worked once for both its pages.
    std::vector<std::vector<std::size_t>> placesOfSheet(shared->sheets.size());
    for (std::size_t i = 0; i < order.size(); ++i) placesOfSheet[order[i].sheet].push_back(i);
    std::vector<Page> pages(order.size());
    for (std::size_t s = 0; s < shared->sheets.size(); ++s) {
      const SetSheet& sheet = shared->sheets[s];
      const bool columns =
          std::any_of(placesOfSheet[s].begin(), placesOfSheet[s].end(),
                      [&](std::size_t i) { return InColumns(*shared, order[i].side, options); });
      const auto worked =
          columns ? WorkedProblemsOf(sheet.problems) : std::vector<std::optional<WorkedProblem>>{};
      for (std::size_t i : placesOfSheet[s]) {
        pages[i] = LayOutPage(*shared, sheet, order[i].side, options, worked, paper, widths);
      }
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

/*
 * Makes a class set of times-table sheets and the document that prints it. TimesTableSet and
 * TimesTableSetOfCode both start from EmptySet's settings and make each sheet with SheetOf, which
 * takes its facts from TimesTableSheet and its drill code from the rules, seed and place.
 * TimesTableDocument hands 15- and 12-fact sets to the ordinary class-set document. An AllFacts
 * set gets a layOut of its own instead: for each sheet and side in SetPageOrder, it draws a page
 * with the heading and then every fact in three columns, at a size fitted to the page.
 */
#include "drill/times_table_set.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "class_set/normal_set_page.h"
#include "class_set/sheet_heading.h"
#include "core/problem.h"
#include "core/sheet_text.h"
#include "drill/drill_code.h"

namespace tavimo {

namespace {

constexpr int kColumns = 3;
// Scaled by the frame's scale for other papers.
constexpr double kLargestSize = 16;  // on A4
// The text is at most this share of a row's pitch.
constexpr double kShareOfRow = 0.6;
// In ems of a row: 「（81）」, 「9×9＝」 and the answer's two digits, with gaps.
constexpr double kRowEms = 3 + 3.5 + 1.5 + 2;

// Each fact is copied into a new multiplication Problem from its a and b.
SetSheet SheetOf(const TimesTableRules& rules, std::uint64_t seed, int place) {
  SetSheet sheet;
  sheet.place = place;
  sheet.code = DrillCode(TimesTableCodeFields{rules, seed, place});
  for (const Problem& fact : TimesTableSheet(rules, seed, place)) {
    sheet.problems.push_back(Problem{Operation::Multiplication, fact.a, fact.b});
  }
  return sheet;
}

// Settings of a normal multiplication sheet over 1 .. 9, with the rules' sheet length; it holds no
// sheets until the callers add them.
ClassSet EmptySet(const TimesTableRules& rules, std::u16string title, std::uint64_t seed) {
  ClassSet set;
  set.settings.kind = SheetKind::Normal;
  set.settings.operation = Operation::Multiplication;
  set.settings.rangeMode = kRangeFree;
  set.settings.minimum = 1;
  set.settings.maximum = 9;
  set.settings.problemsPerSheet = ProblemsOnSheet(rules);
  set.settings.title = std::move(title);
  set.seed = seed;
  return set;
}

// Every text of the page goes in the set's face.
void Write(Page& page, double left, double top, std::u16string text, double size, Ink ink) {
  page.texts.push_back({left, top, std::move(text), SetFace(), size, ink});
}

// Every fact of a sheet in three columns, down the first column first.
Page LayOutAllFactsPage(const ClassSet& set, const SetSheet& sheet, SheetSide side,
                        const Paper& paper, TextWidths& widths) {
  const SetPageFrame frame = SetPageFrameOf(paper);
  const bool answers = side == SheetSide::Answers;
  Page page;
  const SheetHeading heading{set.settings.title, sheet.name, sheet.code,
                             static_cast<int>(sheet.problems.size()), answers};
  const PageBox body = PlaceSheetHeading(heading, frame, widths, page);
  // Rows are rounded up: 81 facts give 27 rows, a single 段 gives 3, and an empty sheet still gives
  // 1, which avoids a division by zero.
  const int rows = std::max(1, static_cast<int>(sheet.problems.size() + kColumns - 1) / kColumns);
  const double pitch = body.Height() / rows;
  const double columnWidth = body.Width() / kColumns;
  // The smallest of three limits: the largest size, 0.6 of a row, and a column width divided by
  // its 10 ems. The result is then passed through InQuarterPoints.
  const double size = InQuarterPoints(
      std::min({kLargestSize * frame.scale, pitch * kShareOfRow, columnWidth / kRowEms}));
  for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
    const Problem& p = sheet.problems[i];
    // Columns fill top to bottom: with 27 rows, fact 28 (i = 27) starts column 2.
    const double left = body.left + columnWidth * static_cast<double>(static_cast<int>(i) / rows);
    // Centres the text's height in its row.
    const double top = body.top + pitch * (static_cast<int>(i) % rows) + (pitch - size) / 2;
    std::u16string number(1, u'（');
    number += DigitsOf(static_cast<Long>(i) + 1);
    number += u'）';
    const double numberRight = left + 3 * size;
    // The number is right-aligned to 3 ems from the column's left, so 「（9）」 and 「（81）」 end at the
    // same place.
    Write(page, numberRight - widths.Width(number, SetFace(), size), top, number, size, kBlackInk);
    std::u16string fact = DigitsOf(p.a);
    fact += u'×';
    fact += DigitsOf(p.b);
    fact += u'＝';
    Write(page, numberRight + size * 0.5, top, fact, size, kBlackInk);
    if (answers) {
      const std::u16string answer = DigitsOf(AnswerOf(p));
      // Answers are right-aligned, so one- and two-digit answers end alike, past the fact's 3.5
      // ems and the 1.5 ems of two digits.
      const double answerRight = numberRight + size * (0.5 + 3.5 + 1.5);
      Write(page, answerRight - widths.Width(answer, SetFace(), size), top, answer, size,
            kAnswerInk);
    }
  }
  return page;
}

}  // namespace

ClassSet TimesTableSet(const TimesTableRules& rules, std::u16string title, std::uint64_t seed,
                       int count, const std::vector<std::u16string>& names) {
  ClassSet set = EmptySet(rules, std::move(title), seed);
  // When names are given there is one sheet per name, and count is not used.
  const int sheets = names.empty() ? count : static_cast<int>(names.size());
  for (int place = 1; place <= sheets; ++place) {
    SetSheet sheet = SheetOf(rules, seed, place);
    if (!names.empty()) sheet.name = names[static_cast<std::size_t>(place - 1)];
    set.sheets.push_back(std::move(sheet));
  }
  return set;
}

ClassSet TimesTableSetOfCode(const TimesTableRules& rules, std::uint64_t seed, int place,
                             std::u16string title) {
  ClassSet set = EmptySet(rules, std::move(title), seed);
  // SheetOf is given the same place, so the sheet has the same facts and code as in its full set.
  set.sheets.push_back(SheetOf(rules, seed, place));
  return set;
}

PrintDocument TimesTableDocument(ClassSet set, TimesTableLength length,
                                 const SetPrintOptions& options) {
  // Only AllFacts sets are laid out here.
  if (length != TimesTableLength::AllFacts) return ClassSetDocument(std::move(set), options);
  PrintDocument document;
  document.title = set.settings.title;
  // The layOut holds the set through a shared pointer, so the set lives as long as the layOut
  // does.
  auto shared = std::make_shared<const ClassSet>(std::move(set));
  document.layOut = [shared, options](const Paper& paper, TextWidths& widths) {
    std::vector<Page> pages;
    // SetPageOrder gives each page's sheet and side, in the order of options.answerOrder.
    for (const SetPage& at : SetPageOrder(shared->sheets.size(), options.answerOrder)) {
      pages.push_back(
          LayOutAllFactsPage(*shared, shared->sheets[at.sheet], at.side, paper, widths));
    }
    return pages;
  };
  return document;
}

}  // namespace tavimo

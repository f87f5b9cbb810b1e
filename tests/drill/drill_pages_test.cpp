/*
 * Lays out grid, record and times-table pages on A4 and JIS B5 with fixed-pitch widths and checks
 * what lands on them. Everything must stay within the paper, and grid cells must be at least 9 mm
 * wide once scaled. Headings, the score and the pupil's code must appear. Red ink appears only on
 * answer pages, with one red text per answer, one per remainder and one for the answer page's
 * mark. GridPageOrder must interleave problem, record and answer pages as the chosen AnswerOrder
 * asks, and MakeGridSet must give pupils one shared grid or one grid each. The helpers inspect a
 * laid-out Page only through its texts and lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "class_set/set_page_frame.h"
#include "core/utf8.h"
#include "drill/grid_document.h"
#include "drill/grid_page.h"
#include "drill/record_page.h"
#include "drill/times_table_set.h"
#include "support/fixed_pitch_widths.h"

namespace tavimo {
namespace {

// Paper sizes in points at 72 per inch: A4 is 210 × 297 mm and JIS B5 is 182 × 257 mm, e.g. 210 ×
// 72 / 25.4 = 595.276. The remaining four fields are zero.
constexpr Paper kA4{595.276, 841.89, 0, 0, 0, 0};
constexpr Paper kJisB5{515.906, 728.504, 0, 0, 0, 0};
// Points per millimetre, so the 9 mm floor below is about 25.5 points before scaling.
constexpr double kMillimetre = 72.0 / 25.4;

// Nothing is set beyond the paper's printed part.
void ExpectOnPaper(const Page& page, const Paper& paper) {
  FixedPitchWidths widths;
  for (const PageText& t : page.texts) {
    EXPECT_GE(t.left, 0) << ToUtf8(t.text);
    // The right edge is measured with the same FixedPitchWidths the layout was given, so the test
    // and the layout agree on every text's width.
    EXPECT_LE(t.left + widths.Width(t.text, t.face, t.points), paper.width) << ToUtf8(t.text);
    EXPECT_GE(t.top, 0) << ToUtf8(t.text);
    // A text's bottom is taken as its top plus its point size.
    EXPECT_LE(t.top + t.points, paper.height) << ToUtf8(t.text);
  }
  for (const PageLine& l : page.lines) {
    // Only the right and bottom ends of each line are checked against the paper.
    EXPECT_LE(std::max(l.x1, l.x2), paper.width);
    EXPECT_LE(std::max(l.y1, l.y2), paper.height);
  }
}

bool HasText(const Page& page, std::u16string_view text) {
  for (const PageText& t : page.texts) {
    // Any text that contains the fragment counts, so a fragment inside a longer text is found.
    if (t.text.find(text) != std::u16string::npos) return true;
  }
  return false;
}

int RedTexts(const Page& page) {
  int red = 0;
  // Counts the texts printed in kAnswerInk. Problem pages must have none.
  for (const PageText& t : page.texts) red += t.ink == kAnswerInk ? 1 : 0;
  return red;
}

// Cells to write in on every side and paper, the grid within the paper and no wider than a grid
// of ten, and the score out of the grid's cells (80 on a division grid of ten, of eight columns).
TEST(GridPage, CellsAreLargeEnoughToWriteIn) {
  const struct {
    const char* name;
    Operation operation;
    GridSize size;
    Paper paper;
    int cells;
  } cases[] = {
      {"nominal: 10 on A4", Operation::Addition, GridSize::Ten, kA4, 100},
      {"nominal: 10 on B5", Operation::Addition, GridSize::Ten, kJisB5, 100},
      {"nominal: 5 on A4", Operation::Addition, GridSize::Five, kA4, 25},
      {"nominal: 8 on B5", Operation::Addition, GridSize::Eight, kJisB5, 64},
      {"edge: division 10 on A4", Operation::Division, GridSize::Ten, kA4, 80},
      {"edge: division 10 on B5", Operation::Division, GridSize::Ten, kJisB5, 80},
      {"edge: division 8 on A4", Operation::Division, GridSize::Eight, kA4, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SetPageFrame frame = SetPageFrameOf(c.paper);
    GridSetRules rules;
    rules.grid.operation = c.operation;
    rules.grid.size = c.size;
    const GridSet set = MakeGridSet(rules, u"百ます計算", 1, 1, {});
    const HundredGrid& grid = set.pupils[0].grid;
    FixedPitchWidths widths;
    const Page page = LayOutGridPage(set, set.pupils[0], SheetSide::Problems, c.paper, widths);
    // Recomputes the grid placement from the grid's own row and column counts, so a division grid
    // of ten is measured with its eight columns.
    const GridPlacement at =
        GridPlacementOf(static_cast<int>(grid.left.size()), static_cast<int>(grid.top.size()),
                        false, frame.box, frame.scale);
    // The 9 mm floor is multiplied by the frame's scale, so it follows the paper size.
    EXPECT_GE(at.cell, 9 * kMillimetre * frame.scale);
    // A ten-by-ten placement is the upper bound: no grid may be wider or taller than a grid of
    // ten.
    const GridPlacement ten = GridPlacementOf(10, 10, false, frame.box, frame.scale);
    EXPECT_LE(at.Width(), ten.Width());
    EXPECT_LE(at.Height(), ten.Height());
    ExpectOnPaper(page, c.paper);
    EXPECT_TRUE(HasText(page, u"分"));
    EXPECT_TRUE(HasText(page, u"秒"));
    EXPECT_TRUE(HasText(page, u"名前"));
    // The score appears as ／ followed by the cell count in ASCII digits, e.g. ／80 for a division
    // grid of ten.
    EXPECT_TRUE(HasText(page, u"／" + FromUtf8(std::to_string(c.cells))));
    EXPECT_TRUE(HasText(page, FromUtf8(set.pupils[0].code)));
    EXPECT_EQ(RedTexts(page), 0);
    const Page answers = LayOutGridPage(set, set.pupils[0], SheetSide::Answers, c.paper, widths);
    // Counts the cells whose division leaves a remainder. Grids of other operations have remainder
    // 0 in every cell, so this count stays 0 for them.
    int leaving = 0;
    for (std::size_t r = 0; r < grid.left.size(); ++r) {
      for (std::size_t k = 0; k < grid.top.size(); ++k) leaving += grid.RemainderAt(r, k) ? 1 : 0;
    }
    // For example, a division grid of ten with eight columns has 80 quotients, plus one remainder
    // text for each cell that leaves something, plus one mark.
    EXPECT_EQ(RedTexts(answers), c.cells + leaving + 1)
        << "every answer, every remainder and the mark of the answer page";
    ExpectOnPaper(answers, c.paper);
  }
}

// A division's answer page writes the quotient and 「あまりN」 in each cell that leaves
// something, both inside the cell, in red.
TEST(GridPage, DivisionAnswersCarryTheirRemaindersInTheCell) {
  for (const Paper& paper : {kA4, kJisB5}) {
    GridSetRules rules;
    rules.grid.operation = Operation::Division;
    const GridSet set = MakeGridSet(rules, u"わり算", 5, 1, {});
    const HundredGrid& grid = set.pupils[0].grid;
    FixedPitchWidths widths;
    const Page page = LayOutGridPage(set, set.pupils[0], SheetSide::Answers, paper, widths);
    ExpectOnPaper(page, paper);
    const SetPageFrame frame = SetPageFrameOf(paper);
    int leaving = 0;
    for (std::size_t r = 0; r < grid.left.size(); ++r) {
      for (std::size_t k = 0; k < grid.top.size(); ++k) leaving += grid.RemainderAt(r, k) ? 1 : 0;
    }
    ASSERT_GT(leaving, 0);
    int remainderTexts = 0;
    // The cell's side: the narrowest gap between the grid's upright lines.
    std::vector<double> uprights;
    // Upright lines have equal x ends and are longer than 100 points, which keeps short strokes
    // out of the measure.
    for (const PageLine& l : page.lines) {
      if (l.x1 == l.x2 && l.y2 - l.y1 > 100) uprights.push_back(l.x1);
    }
    std::sort(uprights.begin(), uprights.end());
    double cell = paper.width;
    for (std::size_t i = 1; i < uprights.size(); ++i) {
      // Equal x positions give no gap, so a line drawn twice does not make the cell look zero
      // wide.
      if (uprights[i] > uprights[i - 1]) cell = std::min(cell, uprights[i] - uprights[i - 1]);
    }
    EXPECT_GE(cell, 9 * kMillimetre * frame.scale);
    for (const PageText& t : page.texts) {
      // rfind at position 0 is a prefix test: only texts that begin with あまり are counted.
      if (t.text.rfind(u"あまり", 0) != 0) continue;
      ++remainderTexts;
      EXPECT_EQ(t.ink, kAnswerInk);
      // Each remainder text must fit across one cell at its own size and stay at 7 points or more.
      EXPECT_LT(widths.Width(t.text, t.face, t.points), cell) << ToUtf8(t.text);
      EXPECT_GE(t.points, 7.0) << "legible in a cell";
    }
    EXPECT_EQ(remainderTexts, leaving);
    // CellCount is rows times columns, e.g. 10 × 8 = 80 for today's division grid of ten.
    const int cells = static_cast<int>(grid.CellCount());
    EXPECT_EQ(RedTexts(page), cells + leaving + 1) << "every quotient, remainder and the mark";
  }
}

// The left numbers stand left of the cells, or right of them for left-handed pupils.
TEST(GridPage, LeftHandedPutsTheNumbersRight) {
  // Left numbers 10 .. 19 on both, top numbers 0 .. 9, or 2 .. 9 in the division's eight columns.
  const struct {
    const char* name;
    Operation operation;
    bool leftHanded;
  } cases[] = {
      {"nominal: right-handed", Operation::Subtraction, false},
      {"nominal: left-handed", Operation::Subtraction, true},
      {"edge: right-handed division of eight columns", Operation::Division, false},
      {"edge: left-handed division of eight columns", Operation::Division, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GridSetRules rules;
    rules.leftHanded = c.leftHanded;
    rules.grid.operation = c.operation;
    const GridSet set = MakeGridSet(rules, u"", 1, 1, {});
    FixedPitchWidths widths;
    const Page page = LayOutGridPage(set, set.pupils[0], SheetSide::Problems, kA4, widths);
    double leftNumbers = 0, topNumbers = 0;
    int seen = 0, seenTop = 0;
    for (const PageText& t : page.texts) {
      // The asserts below expect exactly ten left numbers and one top number per column. No other
      // text on the page may be two characters starting with '1', or a single digit.
      if (t.text.size() == 2 && t.text[0] == u'1') {
        leftNumbers += t.left;
        ++seen;
      }
      if (t.text.size() == 1 && t.text[0] >= u'0' && t.text[0] <= u'9') {
        topNumbers += t.left;
        ++seenTop;
      }
    }
    ASSERT_EQ(seen, 10);
    ASSERT_EQ(seenTop, static_cast<int>(set.pupils[0].grid.top.size()));
    // Compares average x positions: the left numbers sit to the right of the top numbers only for
    // left-handed pupils.
    EXPECT_EQ(leftNumbers / seen > topNumbers / seenTop, c.leftHanded);
  }
}

TEST(GridDocument, PagesComeInTheirOrder) {
  using Kind = GridPage::Kind;
  // Each GridPage is a pupil index and a kind, and the set built below has two pupils, 0 and 1.
  // With two days, a pupil's two problem pages come in a row, then the record page, then one
  // answer page when answers follow each sheet. In the first case the answers follow all pupils'
  // problems; in the last case there are no answer pages.
  const struct {
    const char* name;
    int days;
    bool record;
    AnswerOrder order;
    std::vector<GridPage> pages;
  } cases[] = {
      {"nominal: answers after all",
       1,
       false,
       AnswerOrder::AfterAllSheets,
       {{0, Kind::Problems}, {1, Kind::Problems}, {0, Kind::Answers}, {1, Kind::Answers}}},
      {"nominal: days and records, answers after each",
       2,
       true,
       AnswerOrder::AfterEachSheet,
       {{0, Kind::Problems},
        {0, Kind::Problems},
        {0, Kind::Record},
        {0, Kind::Answers},
        {1, Kind::Problems},
        {1, Kind::Problems},
        {1, Kind::Record},
        {1, Kind::Answers}}},
      {"edge: no answers",
       1,
       true,
       AnswerOrder::None,
       {{0, Kind::Problems}, {0, Kind::Record}, {1, Kind::Problems}, {1, Kind::Record}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GridSetRules rules;
    rules.days = c.days;
    rules.recordSheet = c.record;
    const GridSet set = MakeGridSet(rules, u"", 3, 2, {});
    EXPECT_EQ(GridPageOrder(set, c.order), c.pages);
  }
}

TEST(GridSet, PupilsGridsAreTheirOwnOrTheClasss) {
  for (const bool same : {false, true}) {
    SCOPED_TRACE(same ? "same grid" : "a grid each");
    GridSetRules rules;
    rules.sameGrid = same;
    // Three names with a count of 0 give one pupil per name, kept in the order given.
    const GridSet set = MakeGridSet(rules, u"", 3, 0, {u"あ", u"い", u"う"});
    ASSERT_EQ(set.pupils.size(), 3U);
    EXPECT_EQ(set.pupils[2].name, u"う");
    // sameGrid decides both whether the grids match and whether the codes match, since a code
    // remakes its grid.
    EXPECT_EQ(set.pupils[0].grid == set.pupils[1].grid, same);
    EXPECT_EQ(set.pupils[0].code == set.pupils[1].code, same);
  }
}

TEST(RecordPage, HoldsTwentyTriesAndAChart) {
  for (const Paper& paper : {kA4, kJisB5}) {
    GridSetRules rules;
    rules.recordSheet = true;
    const GridSet set = MakeGridSet(rules, u"", 1, 0, {u"青木　さくら"});
    FixedPitchWidths widths;
    const Page page = LayOutRecordPage(set, set.pupils[0], paper, widths);
    ExpectOnPaper(page, paper);
    // The record page must carry the date, time and correct-answer headings, the pupil's name and
    // 20 for the tries.
    for (std::u16string_view head : {u"日付", u"タイム", u"正かいの数", u"青木　さくら", u"20"}) {
      EXPECT_TRUE(HasText(page, head)) << ToUtf8(head);
    }
  }
}

TEST(TimesTablePage, AllFactsStayReadable) {
  // All 81 facts of every 段 go on one sheet with answers after each sheet, so one pupil gets
  // exactly a problem page and an answer page.
  const TimesTableRules rules{kAllDan, FactOrder::Up, false, TimesTableLength::AllFacts};
  const ClassSet set = TimesTableSet(rules, u"九九", 1, 1, {});
  for (const Paper& paper : {kA4, kJisB5}) {
    FixedPitchWidths widths;
    const PrintDocument document =
        TimesTableDocument(set, rules.length, SetPrintOptions{AnswerOrder::AfterEachSheet});
    const std::vector<Page> pages = document.layOut(paper, widths);
    ASSERT_EQ(pages.size(), 2U);
    for (const Page& page : pages) ExpectOnPaper(page, paper);
    EXPECT_TRUE(HasText(pages[0], u"9×9＝"));
    // 81 red answers plus the answer page's mark.
    EXPECT_EQ(RedTexts(pages[1]), 81 + 1);
    for (const PageText& t : pages[0].texts) {
      if (t.text == u"9×9＝") {
        // The facts stay at 10 points or more on A4, scaled by paper width on B5 to about 8.7
        // points.
        EXPECT_GE(t.points, 10 * paper.width / kA4.width);
      }
    }
  }
}

}  // namespace
}  // namespace tavimo

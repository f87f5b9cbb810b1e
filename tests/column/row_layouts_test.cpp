/*
 * Checks the problem box and the stored ProblemText as ColumnSheet places problems in rows of
 * three. While a row is open, each press rebuilds that row in the shown box, and ProblemText stays
 * at what came before the row. The third press writes the row into ProblemText followed by three
 * line breaks, or five for division. Division rows use a bracket layout. Opening a division row
 * trims surplus trailing line breaks, and extending an open row never trims.
 */
#include "column/row_layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "column_sheet.h"
#include "support/sheet_notation.h"
#include "support/visible_text.h"

namespace tavimo {
namespace {

using testing::ColumnSheet;
using testing::Expand;
using testing::Lines;

// The header with title "宿　題" and the CR LF that opens the first row: the title line has three
// empty lines under it.
std::u16string HeaderAndRowOpening() {
  // The space after 氏名 is the title line's end marker, which a repaired header does not have.
  return Lines({u"", u"[2]宿[1]題[7]氏名 ", u"", u"", u"", u""});
}

// The operands are placed in order. The row holds the expected lines of the first row in the
// notation Expand reads.
struct RowCase {
  const char* name;
  Integer opKind;
  std::vector<std::pair<Long, Long>> operands;
  std::vector<std::u16string_view> row;
};

TEST(ColumnRowLayout, FirstRowIsRebuiltAtEveryPress) {
  const RowCase cases[] = {
      {"nominal: addition, first press",
       kOpAdd,
       {{23, 5}},
       {u"[1]（１）[1]", u"", u"[4]２３", u"[2]＋[2]５", u"[2]{5}"}},
      {"nominal: addition, second press",
       kOpAdd,
       {{23, 5}, {456, 78}},
       {u"[1]（１）[7]（２）[1]", u"", u"[4]２３[8]４５６", u"[2]＋[2]５[6]＋[2]７８",
        u"[2]{5}[5]{6}"}},
      {"nominal: addition, third press closes the row",
       kOpAdd,
       {{23, 5}, {456, 78}, {9, 1234}},
       {u"[1]（１）[7]（２）[7]（３）[1]", u"", u"[4]２３[8]４５６[10]９",
        u"[2]＋[2]５[6]＋[2]７８[5]＋[1]１２３４", u"[2]{5}[5]{6}[4]{7}"}},
      {"nominal: multiplication row, every block carries ×",
       kOpMultiply,
       {{23, 4}, {1234, 56}, {7, 8}},
       {u"[1]（１）[7]（２）[7]（３）[1]", u"", u"[4]２３[8]１２３４[6]７",
        u"[2]×[2]４[6]×[3]５６[4]×[1]８", u"[2]{5}[5]{7}[3]{4}"}},
      {"edge: after two four-digit operands the next block starts [12 − 7] on",
       kOpAdd,
       {{1234, 5678}, {12, 3}},
       {u"[1]（１）[7]（２）[1]", u"", u"[4]１２３４[6]１２", u"[2]＋[1]５６７８[4]＋[2]３",
        u"[2]{7}[3]{5}"}},
  };
  // A case with three operands has closed the row: the box gains a closing CR LF, and ProblemText
  // becomes that box plus three line breaks. With fewer operands, ProblemText is still the bare
  // header. In both cases the first press saved that header at index 0.
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(c.opKind);
    const std::u16string header = sheet.state.ProblemText;
    for (const auto& [a, b] : c.operands) sheet.Place(a, b);

    const bool closed = c.operands.size() == 3;
    const std::u16string box = HeaderAndRowOpening() + Lines(c.row) + (closed ? u"\r\n" : u"");
    EXPECT_SHEET_EQ(box, sheet.problems);
    EXPECT_SHEET_EQ(closed ? box + LineBreaks(3) : header, sheet.state.ProblemText);
    EXPECT_SHEET_EQ(header, sheet.state.SavedProblemText[0]);
  }
}

// shown[k] is the box before press k+1. The fourth operand, 1000, opens a second row, so the check
// also covers a press that follows a closed row.
TEST(ColumnRowLayout, EachPressSavesTheBoxAsItStoodBefore) {
  ColumnSheet sheet(kOpAdd);
  std::vector<std::u16string> shown{sheet.problems};
  for (Long a : {23, 456, 9, 1000}) {
    sheet.Place(a, 5);
    shown.push_back(sheet.problems);
  }
  for (std::size_t k = 0; k < 4; ++k) EXPECT_SHEET_EQ(shown[k], sheet.state.SavedProblemText[k]);
}

TEST(ColumnRowLayout, FourthRowStandsFourEmptyLinesBelowTheThird) {
  ColumnSheet sheet(kOpSubtract);
  // Nine problems fill three rows. The fourth row numbers its problems 10 to 12, which widens the
  // number brackets.
  for (int row = 0; row < 3; ++row) sheet.Place({{23, 5}, {456, 78}, {1234, 9}});
  sheet.Place({{1000, 999}, {70, 7}, {8, 8}});

  const std::u16string rowThreeRuleAndRowFour =
      Lines({u"[2]{5}[5]{6}[4]{7}", u"", u"", u"", u"", u"[1]（１０）[6]（１１）[6]（１２）[1]",
             u"", u"[4]１０００[6]７０[8]８", u"[2]－[2]９９９[4]－[2]７[6]－[1]８",
             u"[2]{7}[3]{5}[5]{4}"}) +
      u"\r\n";
  // Only the tail is compared: the rule line of row three, four empty lines, then the
  // three-problem fourth row with its closing CR LF.
  EXPECT_SHEET_EQ(
      rowThreeRuleAndRowFour,
      Trailing(sheet.problems, static_cast<std::int64_t>(rowThreeRuleAndRowFour.size())));
  // Because the fourth row is also closed, the stored text equals the box plus three line breaks.
  EXPECT_SHEET_EQ(sheet.problems + LineBreaks(3), sheet.state.ProblemText);
}

namespace division {

struct RowCase {
  const char* name;
  std::vector<std::pair<Long, Long>> operands;
  std::vector<std::u16string_view> row;
};

// An open row still leaves ProblemText at the header. A closed row stores the box plus five line
// breaks.
TEST(ColumnDivisionLayout, FirstRowIsRebuiltAtEveryPress) {
  const RowCase cases[] = {
      {"nominal: first press",
       {{156, 12}},
       {u"[1]（１）[1]", u"[4]┌{4}", u"[2]１２│１５６", u"[4]┘"}},
      {"nominal: second press",
       {{156, 12}, {84, 7}},
       {u"[1]（１）[7]（２）[1]", u"[4]┌{4}[4]┌{3}", u"[2]１２│１５６[4]７│８４", u"[4]┘[8]┘"}},
      {"nominal: third press closes the row",
       {{156, 12}, {84, 7}, {9000, 100}},
       {u"[1]（１）[7]（２）[7]（３）[1]", u"[4]┌{4}[4]┌{3}[8]┌{5}",
        u"[2]１２│１５６[4]７│８４[6]１００│９０００", u"[4]┘[8]┘[11]┘"}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(kOpDivide);
    const std::u16string header = sheet.state.ProblemText;
    for (const auto& [a, b] : c.operands) sheet.Place(a, b);

    // No empty line under the number line, and no CR LF after the bracket's bottom.
    const std::u16string box =
        Lines({u"", u"[2]宿[1]題[7]氏名 ", u"", u"", u"", u""}) + Lines(c.row);
    EXPECT_SHEET_EQ(box, sheet.problems);
    const bool closed = c.operands.size() == 3;
    EXPECT_SHEET_EQ(closed ? box + LineBreaks(5) : header, sheet.state.ProblemText);
  }
}

TEST(ColumnDivisionLayout, FourthRowStandsFiveEmptyLinesBelowTheThird) {
  ColumnSheet sheet(kOpDivide);
  // Three full rows place problems 1 to 9. The next three presses make up row four, numbered 10 to
  // 12.
  for (int row = 0; row < 3; ++row) sheet.Place({{156, 12}, {84, 7}, {9000, 100}});
  sheet.Place({{1872, 936}, {1, 1}, {0, 5}});

  // A four-digit dividend under a three-digit divisor leaves one cell before the next block;
  // dividend 0 gets an overline of two cells.
  const std::u16string expected =
      Lines({u"[4]┘[8]┘[11]┘", u"", u"", u"", u"", u"", u"[1]（１０）[6]（１１）[6]（１２）[1]",
             u"[5]┌{5}[2]┌{2}[7]┌{2}", u"[2]９３６│１８７２[2]１│１[7]５│０", u"[5]┘[7]┘[9]┘"});
  EXPECT_SHEET_EQ(expected, Trailing(sheet.problems, static_cast<std::int64_t>(expected.size())));
  EXPECT_SHEET_EQ(sheet.problems + LineBreaks(5), sheet.state.ProblemText);
}

struct TrimCase {
  const char* name;
  std::u16string problemText;
  std::u16string afterOpening;
};

// Each case first closes a row of three, then swaps in crafted stored text before a fourth press
// opens a new row. A trailing run of nine CR LF (18 characters) loses ten characters and keeps
// four, and eleven keeps six. Eight are untouched. A run not at the very end, or one followed by
// typed text, is also left alone.
TEST(ColumnDivisionLayout, OpeningARowDropsOnlySurplusLineBreaks) {
  const std::u16string row = testing::Expand(u"\r\n[4]┘");
  const std::u16string rule = testing::Expand(u"\r\n[2]{5}");
  const TrimCase cases[] = {
      {"nominal: nine CR LF at the end lose ten characters", row + LineBreaks(9),
       row + LineBreaks(4)},
      {"nominal: eleven CR LF at the end lose ten characters", row + LineBreaks(11),
       row + LineBreaks(6)},
      {"edge: eight CR LF stay", row + LineBreaks(8), row + LineBreaks(8)},
      {"robustness: a run of nine higher up leaves the rule line of the last row whole",
       row + LineBreaks(9) + rule + LineBreaks(4), row + LineBreaks(9) + rule + LineBreaks(4)},
      {"robustness: text typed after the run is kept", row + LineBreaks(9) + u"メモ",
       row + LineBreaks(9) + u"メモ"},
  };
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(kOpDivide);
    sheet.Place({{156, 12}, {84, 7}, {9000, 100}});
    sheet.state.ProblemText = c.problemText;
    sheet.Place(156, 12);
    EXPECT_SHEET_EQ(c.afterOpening, sheet.state.ProblemText);
    // The shown box must be the trimmed stored text followed by the CR LF that opens the new row.
    EXPECT_TRUE(sheet.problems.starts_with(c.afterOpening + u"\r\n"))
        << testing::Visible(sheet.problems);
  }
}

// The second press only extends the open row, so nine piled-up line breaks stay in the stored
// text.
TEST(ColumnDivisionLayout, ExtendingARowNeverTrims) {
  ColumnSheet sheet(kOpDivide);
  sheet.Place(156, 12);
  const std::u16string piledUp = sheet.state.ProblemText + LineBreaks(9);
  sheet.state.ProblemText = piledUp;
  sheet.Place(84, 7);
  EXPECT_SHEET_EQ(piledUp, sheet.state.ProblemText);
}

}  // namespace division

}  // namespace
}  // namespace tavimo

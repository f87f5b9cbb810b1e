/*
 * Tests what applying settings does to a column sheet. Only complete rows of three problems are
 * kept, and a body cut from its header is tidied to start at its first row. The gap after the last
 * row is restored from that row's own last line. Further cases apply the same or another operation
 * again and again, and check that neither the sheet nor the place of the next row drifts.
 */
#include "column/column_apply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_sheet.h"
#include "support/sheet_notation.h"
#include "support/visible_text.h"

namespace tavimo {
namespace {

using testing::ColumnSheet;
using testing::Expand;
using testing::Lines;

// problems is how many are placed before keeping; kept is the count left once an unfinished row is
// dropped.
struct WholeRowsCase {
  const char* name;
  int problems;
  int kept;
};

TEST(ColumnApply, KeepsWholeRowsOnly) {
  const WholeRowsCase cases[] = {
      {"nominal: seven problems keep two rows", 7, 6},
      {"nominal: eight problems keep two rows", 8, 6},
      {"nominal: a complete row stays", 3, 3},
      {"edge: two problems keep nothing", 2, 0},
      {"edge: an empty sheet stays empty", 0, 0},
  };
  for (const WholeRowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(kOpAdd);
    const std::u16string header = sheet.state.ProblemText;
    std::vector<std::u16string> answerTexts{sheet.state.AnswerText};
    // answerTexts[k] holds the answer text after k problems, with [0] the header alone, so
    // answerTexts[kept] is what trimming must give back.
    for (int k = 1; k <= c.problems; ++k) {
      sheet.Place(10 * k, k);
      answerTexts.push_back(sheet.state.AnswerText);
    }
    // Whatever the box shows is what gets kept, the user's typing included.
    sheet.problems += u"メモ";

    // The box text, memo included, is saved at index problems; the sheet then falls back to the
    // text saved at kept. For example, seven problems fall back to the text saved at six, with six
    // answer lines.
    KeepWholeRows(sheet.state, sheet.problems);
    EXPECT_EQ(sheet.state.ProblemCount, c.kept);
    EXPECT_SHEET_EQ(sheet.problems, sheet.state.SavedProblemText[c.problems]);
    // With no problems, index 0 is both problems and kept and was just overwritten by the box
    // text, so the header is expected instead.
    EXPECT_SHEET_EQ(c.problems == 0 ? header : sheet.state.SavedProblemText[c.kept],
                    sheet.state.ProblemText);
    EXPECT_SHEET_EQ(answerTexts[c.kept], sheet.state.AnswerText);
  }
}

struct BodyCase {
  const char* name;
  std::u16string body;
  std::u16string tidied;
};

TEST(ColumnApply, TidiedBodyStartsAtTheFirstRow) {
  // The start of one row in Expand notation, set after each kind of text in front of it.
  const std::u16string row = Expand(u"[1]（１）[1]\r\n\r\n[4]２３");
  // Leftovers of a header without its end marker are dropped up to the first "（" and replaced by
  // one CR LF. A "（" in first place leaves the text as it is. One further in, as in "x（１）", keeps
  // every character and only puts a CR LF in front.
  const BodyCase cases[] = {
      {"nominal: a body under a full header stays", u"\r\n" + row, u"\r\n" + row},
      {"nominal: remains of a header without its marker go",
       Expand(u"[2]宿[1]題[7]氏名\r\n\r\n\r\n\r\n") + row, u"\r\n" + row},
      {"edge: a body without rows stays", u"\r\n\r\n", u"\r\n\r\n"},
      {"edge: an empty body stays", u"", u""},
      {"robustness: a body that starts with \"（\" stays", u"（１）", u"（１）"},
      {"robustness: \"（\" as the second character", u"x（１）", u"\r\nx（１）"},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_SHEET_EQ(c.tidied, TidyColumnBody(c.body));
  }
}

struct GapCase {
  const char* name;
  std::u16string problemText;
  Integer oldOperation;
  std::u16string withGap;
};

TEST(ColumnApply, RowGapFollowsTheLastRow) {
  const std::u16string rule = Expand(u"\r\n[2]{5}[5]{6}");
  const std::u16string bracket = Expand(u"\r\n[4]┘[8]┘");
  // Rule lines end in four CR LF and division brackets in five. The row's own last line decides
  // this, not the operation applied before, and surplus breaks are cut back.
  const GapCase cases[] = {
      {"nominal: a rule line and its CR LF get the row gap", rule + LineBreaks(1), kOpAdd,
       rule + LineBreaks(4)},
      {"nominal: a bracket gets five CR LF", bracket, kOpDivide, bracket + LineBreaks(5)},
      {"nominal: a row that has its gap keeps it", rule + LineBreaks(4), kOpMultiply,
       rule + LineBreaks(4)},
      {"robustness: division applied again does not pile up breaks", bracket + LineBreaks(7),
       kOpDivide, bracket + LineBreaks(5)},
      {"robustness: a row of additions after division was applied keeps its own gap",
       rule + LineBreaks(4), kOpDivide, rule + LineBreaks(4)},
      {"robustness: a division row after addition was applied keeps its own gap",
       bracket + LineBreaks(5), kOpAdd, bracket + LineBreaks(5)},
      {"robustness: typed text ends the sheet, division", bracket + u"メモ", kOpDivide,
       bracket + u"メモ" + LineBreaks(5)},
      {"robustness: typed text ends the sheet, subtraction", rule + u"メモ\r\n", kOpSubtract,
       rule + u"メモ" + LineBreaks(4)},
  };
  for (const GapCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorksheetState s;
    // Six problems make two complete rows, so there is a last row whose gap is restored.
    s.ProblemCount = 6;
    s.ProblemText = c.problemText;
    RestoreRowGap(s, c.oldOperation);
    EXPECT_SHEET_EQ(c.withGap, s.ProblemText);
  }
}

TEST(ColumnApply, WithoutCompleteRowsTheTextKeepsItsEnd) {
  WorksheetState s;
  // Two problems complete no row, so the header text keeps its end exactly, even under division.
  s.ProblemCount = 2;
  s.ProblemText = u"\r\n　　宿題　　　　　　　氏名 \r\n\r\n\r\n";
  RestoreRowGap(s, kOpDivide);
  EXPECT_SHEET_EQ(u"\r\n　　宿題　　　　　　　氏名 \r\n\r\n\r\n", s.ProblemText);
}

// After the first apply, four more must leave both the problem text and the box unchanged, for
// addition and for division alike.
TEST(ColumnApply, RepeatedAppliesLeaveTheSameSheet) {
  for (Integer op : {kOpAdd, kOpDivide}) {
    SCOPED_TRACE(op == kOpAdd ? "addition" : "division");
    ColumnSheet sheet(op);
    sheet.Place({{156, 12}, {84, 7}, {9000, 100}, {1872, 936}});
    sheet.Apply(op);
    const ColumnSheet once = sheet;
    for (int again = 0; again < 4; ++again) sheet.Apply(op);
    EXPECT_SHEET_EQ(once.state.ProblemText, sheet.state.ProblemText);
    EXPECT_SHEET_EQ(once.problems, sheet.problems);
  }
}

TEST(ColumnApply, NextRowAfterManyAppliesStandsWhereItWouldWithout) {
  ColumnSheet applied(kOpDivide);
  ColumnSheet plain(kOpDivide);
  for (ColumnSheet* sheet : {&applied, &plain}) sheet->Place({{156, 12}, {84, 7}, {9000, 100}});
  // Six applies between the two placements must not move problems four and five from where the
  // never-applied sheet puts them.
  for (int times = 0; times < 6; ++times) applied.Apply(kOpDivide);
  for (ColumnSheet* sheet : {&applied, &plain}) sheet->Place({{1872, 936}, {1, 1}});
  EXPECT_SHEET_EQ(plain.problems, applied.problems);
}

// Rows one to three are divisions and rows four to six additions. After division is applied again,
// the seventh problem must follow the addition row's whole rule and four empty lines, not a gap
// cut to suit a bracket.
TEST(ColumnApply, DivisionAfterManyAppliesNeverCutsTheRuleOfAnAdditionRow) {
  ColumnSheet sheet(kOpDivide);
  sheet.Place({{156, 12}, {84, 7}, {9000, 100}});
  for (int times = 0; times < 5; ++times) sheet.Apply(kOpDivide);
  sheet.Apply(kOpAdd);
  sheet.Place({{23, 5}, {456, 78}, {9, 1234}});
  sheet.Apply(kOpDivide);
  const std::u16string rowsBefore = sheet.state.ProblemText;
  sheet.Place(1872, 936);

  const std::u16string ruleAndNextRow =
      Lines({u"[2]{5}[5]{6}[4]{7}", u"", u"", u"", u"", u"[1]（７）[1]", u"[5]┌{5}",
             u"[2]９３６│１８７２", u"[5]┘"});
  EXPECT_SHEET_EQ(ruleAndNextRow,
                  Trailing(sheet.problems, static_cast<std::int64_t>(ruleAndNextRow.size())));
  // Placing the seventh problem leaves the saved problem text as the last apply left it.
  EXPECT_SHEET_EQ(rowsBefore, sheet.state.ProblemText);
}

}  // namespace
}  // namespace tavimo

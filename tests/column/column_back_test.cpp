/*
 * Tests back on column sheets. Back takes the last problem off the box and the answers, and stops
 * at the undo floor or on an empty sheet. A press after it lays the problem where it first stood.
 * The robustness cases change the box by hand before or after problems, and check that back and
 * the next press neither double nor lose text and keep one answer line per problem.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "column/column_commands.h"
#include "column_sheet.h"
#include "support/sheet_notation.h"
#include "support/visible_text.h"

namespace tavimo {
namespace {

using testing::ColumnSheet;
using testing::Lines;

// Lines of the row holding problem 1 (23 + 5) and problem 2 (456 + 78) as the box shows them.
const std::vector<std::u16string_view> kRowOneTwoBlocks = {
    u"[1]（１）[7]（２）[1]", u"", u"[4]２３[8]４５６", u"[2]＋[2]５[6]＋[2]７８", u"[2]{5}[5]{6}"};

// Every problem left on the sheet has its answer line, in the state and in the box.
void ExpectAnswersMatchCount(const ColumnSheet& sheet) {
  // Counts full-width "（", one per problem number.
  const auto numbers = [](const std::u16string& text) {
    return std::count(text.begin(), text.end(), u'（');
  };
  EXPECT_EQ(numbers(sheet.state.AnswerText), sheet.state.ProblemCount);
  EXPECT_EQ(numbers(sheet.answers), sheet.state.ProblemCount);
}

TEST(ColumnBack, AfterTheFirstProblemTheSheetIsEmptyAndTheNextPressRepeatsIt) {
  ColumnSheet sheet(kOpAdd);
  const ColumnSheet empty = sheet;
  sheet.Place(23, 5);
  const ColumnSheet afterFirst = sheet;

  // Back from the only problem leaves the box, the answers and the problem text as on the fresh
  // sheet.
  ASSERT_TRUE(sheet.Back());
  EXPECT_EQ(sheet.state.ProblemCount, 0);
  EXPECT_SHEET_EQ(empty.problems, sheet.problems);
  EXPECT_SHEET_EQ(empty.answers, sheet.answers);
  EXPECT_SHEET_EQ(empty.state.ProblemText, sheet.state.ProblemText);

  sheet.Place(23, 5);
  EXPECT_SHEET_EQ(afterFirst.problems, sheet.problems);
  EXPECT_SHEET_EQ(afterFirst.answers, sheet.answers);
}

TEST(ColumnBack, FromTwoToOneThenAPressShowsTheRowThreeEmptyLinesBelowTheTitle) {
  ColumnSheet sheet(kOpAdd);
  sheet.Place({{23, 5}, {456, 78}});
  ASSERT_TRUE(sheet.Back());
  // Back to one problem shows the text saved at count 1.
  EXPECT_SHEET_EQ(sheet.state.SavedProblemText[1], sheet.problems);

  sheet.Place(456, 78);
  // The repaired title line ends with "氏名", without the header's ASCII space.
  EXPECT_SHEET_EQ(Lines({u"", u"[2]宿[1]題[7]氏名", u"", u"", u"", u""}) + Lines(kRowOneTwoBlocks),
                  sheet.problems);
}

TEST(ColumnBack, FromFourToThreeTheNextRowOpensFourEmptyLinesBelowTheRule) {
  ColumnSheet sheet(kOpAdd);
  sheet.Place({{23, 5}, {456, 78}, {9, 1234}, {1, 2}});
  ASSERT_TRUE(sheet.Back());

  const std::u16string firstRow =
      Lines({u"", u"[2]宿[1]題[7]氏名 ", u"", u"", u"", u"[1]（１）[7]（２）[7]（３）[1]", u"",
             u"[4]２３[8]４５６[10]９", u"[2]＋[2]５[6]＋[2]７８[5]＋[1]１２３４",
             u"[2]{5}[5]{6}[4]{7}", u""});
  EXPECT_SHEET_EQ(firstRow, sheet.problems);
  // The state keeps three more CR LF than the box, the rest of the row gap.
  EXPECT_SHEET_EQ(firstRow + LineBreaks(3), sheet.state.ProblemText);

  sheet.Place(1, 2);
  EXPECT_SHEET_EQ(firstRow + Lines({u"", u"", u"", u"", u"[1]（４）[1]", u"", u"[4]１",
                                    u"[2]＋[1]２", u"[2]{4}"}),
                  sheet.problems);
}

TEST(ColumnBack, StopsAtTheUndoFloor) {
  ColumnSheet sheet(kOpAdd);
  for (int k = 0; k < 8; ++k) sheet.Place(10 + k, 5);
  // With eight problems and floor 6, two backs reach six; the third returns false and leaves state
  // and both boxes untouched.
  sheet.state.UndoFloor = 6;
  EXPECT_TRUE(sheet.Back());
  EXPECT_TRUE(sheet.Back());
  const ColumnSheet atFloor = sheet;
  EXPECT_FALSE(sheet.Back());
  EXPECT_EQ(atFloor.state, sheet.state);
  EXPECT_SHEET_EQ(atFloor.problems, sheet.problems);
  EXPECT_SHEET_EQ(atFloor.answers, sheet.answers);
}

TEST(ColumnBack, OnAnEmptySheetDoesNothing) {
  ColumnSheet sheet(kOpAdd);
  const ColumnSheet before = sheet;
  EXPECT_FALSE(sheet.Back());
  EXPECT_EQ(before.state, sheet.state);
  EXPECT_SHEET_EQ(before.problems, sheet.problems);
}

TEST(ColumnBack, RemovesExactlyTheLastAnswerLine) {
  ColumnSheet sheet(kOpMultiply);
  std::vector<std::u16string> answerTexts{sheet.state.AnswerText};
  // Five multiplications by 56, 0 × 56 among them.
  for (Long a : {23, 1234, 7, 0, 99}) {
    sheet.Place(a, 56);
    answerTexts.push_back(sheet.state.AnswerText);
  }
  // Each back must restore, in state and box, exactly the answer text saved when there was one
  // problem fewer.
  for (int m = 4; m >= 0; --m) {
    ASSERT_TRUE(sheet.Back());
    EXPECT_SHEET_EQ(answerTexts[m], sheet.state.AnswerText);
    EXPECT_SHEET_EQ(answerTexts[m], sheet.answers);
  }
}

TEST(ColumnBack, DivisionRowKeepsItsFiveLineBreaks) {
  ColumnSheet sheet(kOpDivide);
  // The fourth division opens row two; back to three shows the text saved at count 3, ending with
  // the bracket, while the state holds five CR LF after it.
  sheet.Place({{156, 12}, {84, 7}, {9000, 100}, {1872, 936}});
  ASSERT_TRUE(sheet.Back());
  EXPECT_SHEET_EQ(sheet.state.SavedProblemText[3], sheet.problems);
  EXPECT_TRUE(sheet.problems.ends_with(u"┘"));
  EXPECT_SHEET_EQ(sheet.problems + LineBreaks(5), sheet.state.ProblemText);
}

struct RepeatCase {
  const char* name;
  Integer opKind;
  // Builds the sheet before lastProblem is placed, taken back and placed again.
  std::function<void(ColumnSheet&)> setUp;
  std::pair<Long, Long> lastProblem;
};

// Taking the last problem back and adding it again must give the very same sheet, however the
// sheet came to be.
TEST(ColumnBack, BackThenTheSameProblemGivesTheSameSheet) {
  const RepeatCase cases[] = {
      {"nominal: addition, second row",
       kOpAdd,
       [](ColumnSheet& s) {
         s.Place({{23, 5}, {456, 78}, {9, 1234}, {1, 2}});
       },
       {3, 4}},
      {"nominal: division, second row",
       kOpDivide,
       [](ColumnSheet& s) {
         s.Place({{156, 12}, {84, 7}, {9000, 100}, {1872, 936}});
       },
       {0, 5}},
      {"robustness: division sheet applied again before its second row",
       kOpDivide,
       [](ColumnSheet& s) {
         s.Place({{156, 12}, {84, 7}, {9000, 100}});
         s.Apply(kOpDivide);
         s.Place(1872, 936);
       },
       {0, 5}},
      {"robustness: division after a row of additions",
       kOpAdd,
       [](ColumnSheet& s) {
         s.Place({{23, 5}, {456, 78}, {9, 1234}});
         // Division applied after a complete row of additions, so the next row of divisions
         // follows a rule line.
         s.Apply(kOpDivide);
         s.Place(1872, 936);
       },
       {0, 5}},
  };
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(c.opKind);
    c.setUp(sheet);
    sheet.Place(c.lastProblem.first, c.lastProblem.second);
    const ColumnSheet once = sheet;
    ASSERT_TRUE(sheet.Back());
    sheet.Place(c.lastProblem.first, c.lastProblem.second);
    EXPECT_SHEET_EQ(once.problems, sheet.problems);
    EXPECT_SHEET_EQ(once.state.ProblemText, sheet.state.ProblemText);
    EXPECT_SHEET_EQ(once.answers, sheet.answers);
  }
}

TEST(ColumnBack, RobustnessEmptiedProblemBoxBeforeTheFirstProblem) {
  // The user empties the box; the empty text is saved, and back brings it in as the row base.
  ColumnSheet sheet(kOpAdd);
  // The user empties the box before the first problem.
  sheet.problems.clear();
  sheet.Place({{23, 5}, {456, 78}});
  ASSERT_TRUE(sheet.Back());
  sheet.Place(456, 78);  // no header, no marker: the box shows the row as built
  // The rebuilt box starts with one CR LF and then the row, and count and answer lines still
  // agree.
  EXPECT_SHEET_EQ(u"\r\n" + Lines(kRowOneTwoBlocks), sheet.problems);
  EXPECT_EQ(sheet.state.ProblemCount, 2);
  ExpectAnswersMatchCount(sheet);
}

TEST(ColumnBack, RobustnessParenthesisTypedInFrontOfTheHeader) {
  ColumnSheet sheet(kOpAdd);
  const std::u16string typed = u"（メモ）" + sheet.problems;
  sheet.problems = typed;
  sheet.Place({{23, 5}, {456, 78}});
  ASSERT_TRUE(sheet.Back());
  sheet.Place(456, 78);
  // The typed "（" is no problem number: the box is left as built, nothing doubled or lost.
  EXPECT_SHEET_EQ(typed.substr(0, typed.size() - 6) + u"\r\n" + Lines(kRowOneTwoBlocks),
                  sheet.problems);
  ExpectAnswersMatchCount(sheet);
}

TEST(ColumnBack, RobustnessEmptiedProblemBoxAfterACompleteRow) {
  ColumnSheet sheet(kOpAdd);
  sheet.Place({{23, 5}, {456, 78}, {9, 1234}});
  // The box is emptied after the complete first row, before problem four.
  sheet.problems.clear();
  sheet.Place(1, 2);
  ASSERT_TRUE(sheet.Back());
  // Back shows the box as emptied.
  EXPECT_SHEET_EQ(u"", sheet.problems);
  sheet.Place(1, 2);
  // Placing problem four again puts four CR LF before its row.
  EXPECT_SHEET_EQ(
      LineBreaks(4) + Lines({u"", u"[1]（４）[1]", u"", u"[4]１", u"[2]＋[1]２", u"[2]{4}"}),
      sheet.problems);
  ExpectAnswersMatchCount(sheet);
}

}  // namespace
}  // namespace tavimo

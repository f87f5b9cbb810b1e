/*
 * Tests of the three normal-sheet commands: a press adds a problem, back takes the last one away,
 * and clear leaves only the headers. Each test runs on a fixture whose range holds only 8, so
 * every subtraction is 8 − 8. Press hands the fixture's state, random source, the two box strings
 * and the record to AddNormalProblem. The sheets kept in the state end each problem with three
 * line breaks. After a press the boxes show the sheets without those last breaks; after back or
 * clear they show the sheets in full.
 */
#include "normal/normal_commands.h"

#include <gtest/gtest.h>

#include "core/cut_last_problem.h"
#include "core/sheet_header.h"
#include "core/sheet_text.h"
#include "normal/problem_line.h"
#include "support/state_printer.h"

namespace tavimo {
namespace {

// A normal sheet after its first apply, whose free range holds one number only, so that every
// problem is known in advance.
class NormalSheet : public testing::Test {
 protected:
  void SetUp() override {
    // A fixed choice with subtraction makes every problem the same operation, so the expected
    // lines can be written out in full.
    s.OpChoice = kChoiceFixed;
    s.OpKind = kOpSubtract;
    s.CarryMode = kCarryMixed;
    s.RangeMin = 8;
    s.RangeSpan = 1;
    s.ProblemLimit = 15;
    // Both headers are built the same way here and in the tests, so a header can be compared as
    // plain text.
    s.ProblemText = ProblemHeader(SheetKind::Normal, u"宿　題");
    s.AnswerText = AnswerHeader(SheetKind::Normal, u"宿　題");
  }

  // The empty choices add no check line to the answer.
  PressOutcome Press() { return AddNormalProblem(s, random, {problems, answers}, {}, onSheet); }

  WorksheetState s;
  CountingClock clock;
  RandomSource random{clock, 1};
  SheetProblemRecord onSheet;
  std::u16string problems, answers;
};

TEST_F(NormalSheet, APressAppendsTheLineToBothSheetsAndTheBoxesShowThemWithoutTheLastBreaks) {
  const std::u16string header = s.ProblemText;
  // The header is captured before the press so the sheet can be checked as the header plus exactly
  // one line.
  ASSERT_EQ(Press(), PressOutcome::Added);
  EXPECT_EQ(s.ProblemCount, 1);
  EXPECT_EQ(problems, header + u"　　　（１）　８　－　８　＝　");
  // The sheet keeps three breaks after the problem, while the box leaves them off.
  EXPECT_EQ(s.ProblemText, problems + u"\r\n\r\n\r\n");
  EXPECT_EQ(answers,
            AnswerHeader(SheetKind::Normal, u"宿　題") + u"　　　（１）　８　－　８　＝　０");
  EXPECT_EQ(s.AnswerText, answers + u"\r\n\r\n\r\n");
}

TEST_F(NormalSheet, TextTypedIntoTheBoxesIsReplacedAtTheNextPress) {
  Press();
  problems = u"落書き";
  // After the typed scribble is lost, the box must still equal the stored sheet minus its trailing
  // breaks, so both boxes are rebuilt from the state and not from what was in them.
  answers.clear();
  Press();
  EXPECT_TRUE(problems.ends_with(u"（２）　８　－　８　＝　"));
  EXPECT_EQ(problems.find(u"落書き"), std::u16string::npos);
  EXPECT_EQ(answers + u"\r\n\r\n\r\n", s.AnswerText);
}

TEST_F(NormalSheet, PressesStopAtTheLimit) {
  // Both limits are run, and SetUp is called again to restore a header-only sheet; ProblemCount is
  // reset by hand because SetUp does not set it.
  for (Integer limit : {Integer{12}, Integer{15}}) {
    SetUp();
    s.ProblemLimit = limit;
    s.ProblemCount = 0;
    for (int i = 0; i < limit; ++i) ASSERT_EQ(Press(), PressOutcome::Added);
    // This snapshot, taken at the limit, proves that a refused press changes neither the state nor
    // the box.
    const WorksheetState full = s;
    const std::u16string shown = problems;
    EXPECT_EQ(Press(), PressOutcome::SheetFull);
    EXPECT_EQ(s.ProblemCount, limit);
    EXPECT_EQ(s.ProblemText, full.ProblemText);
    EXPECT_EQ(s.AnswerText, full.AnswerText);
    EXPECT_EQ(problems, shown);
  }
}

TEST_F(NormalSheet, TheTenthProblemHasTwoDigitsInItsNumber) {
  for (int i = 0; i < 10; ++i) Press();
  // The number is written one full-width digit at a time, so 10 becomes （１０）.
  EXPECT_TRUE(problems.ends_with(u"　　　（１０）　８　－　８　＝　"));
}

TEST_F(NormalSheet, BackRemovesTheLastProblemAndTheNextPressReusesItsNumber) {
  for (int i = 0; i < 3; ++i) Press();
  // CutLastProblem is applied to the three-problem sheet before back, which gives exactly what
  // back must leave.
  const std::u16string afterTwo = CutLastProblem(s.ProblemText);
  ASSERT_TRUE(TakeBackNormalProblem(s, {problems, answers}));
  EXPECT_EQ(s.ProblemCount, 2);
  EXPECT_EQ(s.ProblemText, afterTwo);
  EXPECT_TRUE(s.ProblemText.ends_with(u"（２）　８　－　８　＝　\r\n\r\n\r\n"));
  EXPECT_EQ(problems, s.ProblemText) << "after back the boxes show the sheets in full";
  EXPECT_EQ(answers, s.AnswerText);
  Press();
  // After back the count is 2, so the next press is numbered 3 again and no number is skipped.
  EXPECT_TRUE(problems.ends_with(u"（３）　８　－　８　＝　"));
}

TEST_F(NormalSheet, ClearLeavesTheHeadersAndTheNextPressStartsAtOne) {
  const std::u16string header = s.ProblemText;
  for (int i = 0; i < 15; ++i) Press();
  // Clear returns true because there were problems to remove.
  ASSERT_TRUE(ClearNormalSheet(s, {problems, answers}));
  EXPECT_EQ(s.ProblemCount, 0);
  EXPECT_EQ(s.ProblemText, header);
  EXPECT_EQ(problems, header);
  EXPECT_EQ(s.AnswerText, AnswerHeader(SheetKind::Normal, u"宿　題"));
  Press();
  EXPECT_TRUE(problems.ends_with(u"（１）　８　－　８　＝　"));
}

TEST_F(NormalSheet, ACheckLineStaysInItsProblemsThreeLinesAndGoesBackWithIt) {
  s.OpKind = kOpDivide;  // 8 ÷ 8, every press
  const ProblemChoices checked = WithCheckLine(true);
  const std::u16string header = s.AnswerText;
  // With the check line on, a division answer gets a second line, 確かめ, that multiplies back.
  ASSERT_EQ(AddNormalProblem(s, random, {problems, answers}, checked, onSheet),
            PressOutcome::Added);
  const std::u16string first =
      u"　　　（１）　８　÷　８　＝　１\r\n　　　確かめ　８　×　１　＝　８";
  EXPECT_EQ(answers, header + first);
  // Only two breaks follow here because the check line takes one of the problem's three lines.
  EXPECT_EQ(s.AnswerText, answers + u"\r\n\r\n");
  ASSERT_EQ(AddNormalProblem(s, random, {problems, answers}, checked, onSheet),
            PressOutcome::Added);
  ASSERT_TRUE(TakeBackNormalProblem(s, {problems, answers}));
  // Back removes the second block together with its check line and leaves the first block and its
  // two breaks as they were.
  EXPECT_EQ(s.AnswerText, header + first + u"\r\n\r\n");
}

TEST_F(NormalSheet, BackAndClearOnAnEmptySheetChangeNothing) {
  problems = u"typed";
  // On a sheet with no problems, both commands return false and leave even typed box text alone.
  EXPECT_FALSE(TakeBackNormalProblem(s, {problems, answers}));
  EXPECT_FALSE(ClearNormalSheet(s, {problems, answers}));
  EXPECT_EQ(problems, u"typed");
  EXPECT_EQ(s.ProblemText, ProblemHeader(SheetKind::Normal, u"宿　題"));
}

TEST_F(NormalSheet, APressWithoutAnyFittingPairChangesNothing) {
  Press();
  s.OpKind = kOpAdd;
  s.CarryMode = kCarryRequired;
  s.RangeMin = 10;
  s.RangeSpan = 5;  // 10 .. 14: no sum carries
  const WorksheetState before = s;
  const std::u16string shown = problems;
  EXPECT_EQ(Press(), PressOutcome::NoFittingProblem);
  // The whole state is compared, so even the operands of a failed draw must not leak into it.
  EXPECT_EQ(s, before);
  EXPECT_EQ(problems, shown);
}

TEST_F(NormalSheet, RandomAdditionAndSubtractionDrawsTheOperationPerProblem) {
  s.OpChoice = kChoiceRandomAddSubtract;
  s.CarryMode = kCarryRequired;
  s.RangeMode = 3;
  bool sawAddition = false, sawSubtraction = false;
  for (int round = 0; round < 20; ++round) {
    // The count is reset each round so that 20 presses never reach the limit of 15.
    s.ProblemCount = 0;
    Press();
    if (s.OpKind == kOpAdd) {
      sawAddition = true;
      // A sum carries when the ones digits or the tens digits add up to 10 or more; for example,
      // 27 + 15 carries because 7 + 5 = 12.
      EXPECT_TRUE(s.OperandA % 10 + s.OperandB % 10 >= 10 ||
                  s.OperandA / 10 + s.OperandB / 10 >= 10);
      EXPECT_TRUE(answers.ends_with(OperatorText(kOpAdd) + FullWidthNumber(s.OperandB) + u"　＝　" +
                                    FullWidthNumber(s.OperandA + s.OperandB)));
    } else {
      sawSubtraction = true;
      // A difference borrows when either digit of the first operand is smaller than the same digit
      // of the second; for example, 42 − 17 borrows because 2 < 7.
      EXPECT_TRUE(s.OperandA % 10 < s.OperandB % 10 || s.OperandA / 10 < s.OperandB / 10);
      EXPECT_TRUE(answers.ends_with(OperatorText(kOpSubtract) + FullWidthNumber(s.OperandB) +
                                    u"　＝　" + FullWidthNumber(s.OperandA - s.OperandB)));
    }
  }
  // Over 20 draws both operations are expected to have turned up.
  EXPECT_TRUE(sawAddition && sawSubtraction);
}

TEST_F(NormalSheet, RandomAdditionAndSubtractionTakesTheOperationThatFitsWhenOnlyOneDoes) {
  s.OpChoice = kChoiceRandomAddSubtract;
  s.CarryMode = kCarryRequired;
  s.RangeMin = 15;
  s.RangeSpan = 5;  // 15 .. 19: sums can carry, but no difference borrows
  for (int i = 0; i < 15; ++i) {
    // All fifteen presses, up to the limit, must succeed with addition instead of failing on a
    // subtraction.
    ASSERT_EQ(Press(), PressOutcome::Added);
    EXPECT_EQ(s.OpKind, kOpAdd);
  }
}

// The cases show that text with no （ comes back unchanged, that a lone （ is cut to nothing, and
// that a （ inside the title does not count as a problem.
TEST(CutLastProblem, RemovesExactlyTheLastBlock) {
  const std::u16string header = ProblemHeader(SheetKind::Normal, u"（テスト）");
  const std::u16string one = header + ProblemLine(1, 1, kOpAdd, 2) + LineBreaks(3);
  const std::u16string two = one + ProblemLine(2, 3, kOpAdd, 4) + LineBreaks(3);
  EXPECT_EQ(CutLastProblem(two), one);
  EXPECT_EQ(CutLastProblem(one), header) << "a （ in the title is not taken for a problem";
  EXPECT_EQ(CutLastProblem(u"no problem here"), u"no problem here");
  EXPECT_EQ(CutLastProblem(u"（"), u"");
}

}  // namespace
}  // namespace tavimo

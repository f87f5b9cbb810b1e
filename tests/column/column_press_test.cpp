/*
 * Tests a press on column sheets through AddColumnProblem, with one random source per test. Each
 * press either adds a problem or returns why it did not. A press or a placement that adds nothing
 * must leave the state and both boxes as they were. Drawn divisions must divide exactly, with a
 * divisor of at most three digits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "column/column_commands.h"
#include "column_sheet.h"
#include "core/random_source.h"
#include "support/visible_text.h"

namespace tavimo {
namespace {

using testing::ColumnSheet;

class ColumnPress : public ::testing::Test {
 protected:
  // Every press in a test uses the fixture's same random_ and onSheet_.
  PressOutcome Press(ColumnSheet& sheet) {
    return AddColumnProblem(sheet.state, random_, sheet.Boxes(), {}, onSheet_);
  }

  // A press that does not add must leave both boxes and every field as they were.
  void ExpectUnchangedBy(ColumnSheet& sheet, PressOutcome expected) {
    const ColumnSheet before = sheet;
    EXPECT_EQ(Press(sheet), expected);
    EXPECT_EQ(before.state, sheet.state);
    EXPECT_SHEET_EQ(before.problems, sheet.problems);
    EXPECT_SHEET_EQ(before.answers, sheet.answers);
  }

  CountingClock clock_;
  RandomSource random_{clock_, 20240401};
  SheetProblemRecord onSheet_;
};

TEST_F(ColumnPress, FullSheetChangesNothing) {
  ColumnSheet sheet(kOpAdd);
  // Five rows of three reach 15, the count at which a press reports SheetFull.
  for (int row = 0; row < 5; ++row) sheet.Place({{23, 5}, {456, 78}, {9, 1234}});
  ASSERT_EQ(sheet.state.ProblemCount, 15);
  ExpectUnchangedBy(sheet, PressOutcome::SheetFull);
}

TEST_F(ColumnPress, NoOperationAppliedChangesNothing) {
  ColumnSheet sheet(kOpNone);
  ExpectUnchangedBy(sheet, PressOutcome::NothingApplied);
}

TEST_F(ColumnPress, RangeWithoutAFittingDivisionChangesNothing) {
  // Only four-digit numbers: no divisor fits left of the bracket.
  ColumnSheet sheet(kOpDivide);
  sheet.Place({{156, 12}, {84, 7}});
  // A free range from 1000 with span 9000 holds only four-digit numbers.
  sheet.state.RangeMode = kRangeFree;
  sheet.state.RangeMin = 1000;
  sheet.state.RangeSpan = 9000;
  ExpectUnchangedBy(sheet, PressOutcome::NoFittingProblem);
}

TEST_F(ColumnPress, DrawnDivisionsFitTheBracketUntilTheSheetIsFull) {
  ColumnSheet sheet(kOpDivide);
  sheet.state.RangeMode = kRangeFree;
  sheet.state.RangeMin = 1;
  sheet.state.RangeSpan = 9999;
  for (int n = 1; n <= 15; ++n) {
    ASSERT_EQ(Press(sheet), PressOutcome::Added);
    EXPECT_EQ(sheet.state.ProblemCount, n);
    // ColA and ColB are indexed by problem number, from 1.
    EXPECT_LE(sheet.state.ColB[n], 999) << "problem " << n;
    EXPECT_EQ(sheet.state.ColA[n] % sheet.state.ColB[n], 0) << "problem " << n;
  }
  EXPECT_EQ(std::count(sheet.answers.begin(), sheet.answers.end(), u'÷'), 15);
  // The sixteenth press finds the sheet full.
  EXPECT_EQ(Press(sheet), PressOutcome::SheetFull);
}

TEST_F(ColumnPress, PlacingWithoutRoomOrOperationChangesNothing) {
  ColumnSheet withoutOperation(kOpNone);
  ColumnSheet full(kOpAdd);
  // Only the count is raised to 15; placing must still add nothing.
  full.state.ProblemCount = 15;
  for (ColumnSheet* sheet : {&withoutOperation, &full}) {
    sheet->state.OperandA = 23;
    sheet->state.OperandB = 5;
    const ColumnSheet before = *sheet;
    PlaceColumnProblem(sheet->state, sheet->Boxes());
    EXPECT_EQ(before.state, sheet->state);
    EXPECT_SHEET_EQ(before.problems, sheet->problems);
  }
}

}  // namespace
}  // namespace tavimo

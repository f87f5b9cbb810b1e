/*
 * Checks RecordColumnProblem on a bare WorksheetState. With ProblemCount at 4, it must raise the
 * count to 5, write the new problem's widths at index 5 and save the box at index 4. A state whose
 * count is already 15 must come back unchanged.
 */
#include "column/problem_records.h"

#include <gtest/gtest.h>

#include <string>

#include "column_sheet.h"

namespace tavimo {
namespace {

struct WidthCase {
  const char* name;
  Long a, b;
  Integer slackA, slackB, padA, padB, width;
};

TEST(ColumnRecord, WidthsFollowTheLongerOperand) {
  // The table encodes slack as 5 minus the operand's digits, pad as the longer operand's digits
  // minus its own, and width as the longer operand's digits plus 3. For example, 9 over 1234 gives
  // slack 4 and 1, pad 3 and 0, and width 7.
  const WidthCase cases[] = {
      {"nominal: two digits over one", 23, 5, 3, 4, 0, 1, 5},
      {"nominal: one digit over four", 9, 1234, 4, 1, 3, 0, 7},
      {"nominal: three digits over two", 456, 78, 2, 3, 0, 1, 6},
      {"edge: 0 counts as one digit", 0, 7, 4, 4, 0, 0, 4},
      {"edge: two four-digit operands", 9999, 1000, 1, 1, 0, 0, 7},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorksheetState s;
    s.ProblemCount = 4;
    s.OperandA = c.a;
    s.OperandB = c.b;
    RecordColumnProblem(s, u"box");
    EXPECT_EQ(s.ProblemCount, 5);
    EXPECT_EQ(s.ColSlackA[5], c.slackA);
    EXPECT_EQ(s.ColSlackB[5], c.slackB);
    EXPECT_EQ(s.ColPadA[5], c.padA);
    EXPECT_EQ(s.ColPadB[5], c.padB);
    EXPECT_EQ(s.ColWidth[5], c.width);
  }
}

// The box is stored under the count before the increment (4), and the entry at the new count (5)
// keeps what it held.
TEST(ColumnRecord, SavesTheBoxAtTheCountBeforeTheProblem) {
  WorksheetState s;
  s.ProblemCount = 4;
  s.SavedProblemText[5] = u"older";
  RecordColumnProblem(s, u"typed by the user");
  EXPECT_EQ(s.SavedProblemText[4], u"typed by the user");
  EXPECT_EQ(s.SavedProblemText[5], u"older");
}

TEST(ColumnRecord, RobustnessFullTablesAreLeftAlone) {
  WorksheetState s;
  s.ProblemCount = 15;
  const WorksheetState before = s;
  RecordColumnProblem(s, u"box");
  EXPECT_EQ(s, before);
}

}  // namespace
}  // namespace tavimo

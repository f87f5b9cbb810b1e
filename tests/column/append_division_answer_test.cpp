/*
 * Checks that four divisions placed in one call each add a numbered answer line, with a dividend
 * of 0 giving quotient 0. The saved text ends every line with three CR LF, and the box lacks only
 * the last entry's six code units of them.
 */
#include "column/append_division_answer.h"

#include <gtest/gtest.h>

#include <string>

#include "column_sheet.h"
#include "support/sheet_notation.h"
#include "support/visible_text.h"

namespace tavimo {
namespace {

using testing::ColumnSheet;
using testing::Expand;

TEST(ColumnDivisionAnswers, EachProblemAddsOneAnswerLine) {
  ColumnSheet sheet(kOpDivide);
  std::u16string expected = sheet.state.AnswerText;
  const std::u16string lines[] = {
      Expand(u"[3]（１）[1]１５６[1]÷[1]１２[1]＝[1]１３"),
      Expand(u"[3]（２）[1]８４[1]÷[1]７[1]＝[1]１２"),
      Expand(u"[3]（３）[1]９０００[1]÷[1]１００[1]＝[1]９０"),
      Expand(u"[3]（４）[1]０[1]÷[1]５[1]＝[1]０"),  // dividend 0
  };
  sheet.Place({{156, 12}, {84, 7}, {9000, 100}, {0, 5}});
  for (const std::u16string& line : lines) expected += line + LineBreaks(3);
  EXPECT_SHEET_EQ(expected, sheet.state.AnswerText);
  EXPECT_SHEET_EQ(expected.substr(0, expected.size() - 6), sheet.answers);
}

}  // namespace
}  // namespace tavimo

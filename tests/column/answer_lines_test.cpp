/*
 * Checks the answer sheet of column problems. Each placed problem appends one numbered answer
 * line; the box shows that line at once, and the saved answer text follows it with three CR LF.
 * The division cases also cover a remainder written after the quotient, an optional check line,
 * and back taking a problem's whole entry away again.
 */
#include "column/answer_lines.h"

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

// One table row: an operation, the operand pairs placed in order, and the answer line expected
// after each, written in Expand notation.
struct AnswerCase {
  const char* name;
  Integer opKind;
  std::vector<std::pair<Long, Long>> operands;
  std::vector<std::u16string_view> lines;
};

TEST(ColumnAnswers, EachProblemAddsOneAnswerLine) {
  const AnswerCase cases[] = {
      {"nominal: addition row",
       kOpAdd,
       {{23, 5}, {456, 78}, {9, 1234}},
       {u"[3]（１）[1]２３[1]＋[1]５[1]＝[1]２８", u"[3]（２）[1]４５６[1]＋[1]７８[1]＝[1]５３４",
        u"[3]（３）[1]９[1]＋[1]１２３４[1]＝[1]１２４３"}},
      {"nominal: multiplication row",
       kOpMultiply,
       {{23, 4}, {1234, 56}, {7, 8}},
       {u"[3]（１）[1]２３[1]×[1]４[1]＝[1]９２",
        u"[3]（２）[1]１２３４[1]×[1]５６[1]＝[1]６９１０４",
        u"[3]（３）[1]７[1]×[1]８[1]＝[1]５６"}},
      {"nominal: subtraction",
       kOpSubtract,
       {{1000, 999}},
       {u"[3]（１）[1]１０００[1]－[1]９９９[1]＝[1]１"}},
      {"edge: the largest product and a factor 0",
       kOpMultiply,
       {{9999, 9999}, {0, 37}},
       {u"[3]（１）[1]９９９９[1]×[1]９９９９[1]＝[1]９９９８０００１",
        u"[3]（２）[1]０[1]×[1]３７[1]＝[1]０"}},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(c.opKind);
    // The expected text starts from the header alone and grows, so every check compares the whole
    // text, not just the newest line.
    std::u16string expected = sheet.state.AnswerText;  // the answer header and its three CR LF
    for (std::size_t k = 0; k < c.operands.size(); ++k) {
      sheet.Place(c.operands[k].first, c.operands[k].second);
      expected += Expand(c.lines[k]);
      // The box is compared before the three breaks are added. It shows the newest line without
      // them, while the state's text carries them.
      EXPECT_SHEET_EQ(expected, sheet.answers);
      expected += LineBreaks(3);
      EXPECT_SHEET_EQ(expected, sheet.state.AnswerText);
    }
  }
}

namespace division {

TEST(ColumnDivisionAnswers, EachProblemAddsOneAnswerLine) {
  ColumnSheet sheet(kOpDivide);
  std::u16string expected = sheet.state.AnswerText;
  const std::u16string lines[] = {
      Expand(u"[3]（１）[1]１５６[1]÷[1]１２[1]＝[1]１３"),
      Expand(u"[3]（２）[1]８４[1]÷[1]７[1]＝[1]１２"),
      Expand(u"[3]（３）[1]９０００[1]÷[1]１００[1]＝[1]９０"),
      Expand(u"[3]（４）[1]０[1]÷[1]５[1]＝[1]０"),  // dividend 0
  };
  // All four divisions are placed in one call; the dividend 0 case must still give a numbered line
  // with quotient 0.
  sheet.Place({{156, 12}, {84, 7}, {9000, 100}, {0, 5}});
  for (const std::u16string& line : lines) expected += line + LineBreaks(3);
  EXPECT_SHEET_EQ(expected, sheet.state.AnswerText);
  // The box lacks only the last entry's three CR LF, six code units, which the state's text ends
  // with.
  EXPECT_SHEET_EQ(expected.substr(0, expected.size() - 6), sheet.answers);
}

TEST(ColumnDivisionAnswers, ARemainderFollowsTheQuotientAndACheckLineTakesTheFirstEmptyLine) {
  ColumnSheet sheet(kOpDivide);
  const std::u16string header = sheet.state.AnswerText;
  const ProblemChoices checked = WithCheckLine(true);
  // Sets the operands and the quotient by integer division, then places with the given choices.
  // For example, 863 / 13 gives 66, and the line shows remainder 5 because 13 × 66 = 858.
  const auto place = [&](Long a, Long b, const ProblemChoices& choices) {
    sheet.state.OperandA = a;
    sheet.state.OperandB = b;
    sheet.state.ResultValue = a / b;
    PlaceColumnProblem(sheet.state, sheet.Boxes(), choices);
  };
  place(17, 5, {});
  place(845, 13, checked);
  place(863, 13, checked);
  // A check line takes one break after its answer and leaves two after itself, so each entry still
  // spans three breaks. The check writes divisor × quotient, with + remainder when there is one.
  const std::u16string expected =
      header + Expand(u"[3]（１）[1]１７[1]÷[1]５[1]＝[1]３[1]あまり[1]２") + LineBreaks(3) +
      Expand(u"[3]（２）[1]８４５[1]÷[1]１３[1]＝[1]６５") + LineBreaks(1) +
      Expand(u"[3]確かめ[1]１３[1]×[1]６５[1]＝[1]８４５") + LineBreaks(2) +
      Expand(u"[3]（３）[1]８６３[1]÷[1]１３[1]＝[1]６６[1]あまり[1]５") + LineBreaks(1) +
      Expand(u"[3]確かめ[1]１３[1]×[1]６６[1]＋[1]５[1]＝[1]８６３") + LineBreaks(2);
  EXPECT_SHEET_EQ(expected, sheet.state.AnswerText);
  ASSERT_TRUE(sheet.Back());
  // Back drops the third entry together with its check line, leaving the text up to where "（３）"
  // began.
  EXPECT_SHEET_EQ(expected.substr(0, expected.find(Expand(u"[3]（３）"))), sheet.state.AnswerText);
}

}  // namespace division

}  // namespace
}  // namespace tavimo

#include "worked/worked_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "worked/work_column_problem.h"

namespace tavimo {
namespace {

const PageText* TextAt(const Page& page, std::u16string_view text, int nth = 0) {
  for (const PageText& placed : page.texts) {
    if (placed.text == text && nth-- == 0) return &placed;
  }
  return nullptr;
}

Page Placed(Integer opKind, Long a, Long b, const WorkedStyle& style, double* height = nullptr) {
  const std::optional<WorkedProblem> worked = WorkColumnProblem(opKind, a, b);
  Page page;
  const double took = PlaceWorkedProblem(*worked, 100, 200, style, page);
  if (height != nullptr) *height = took;
  return page;
}

// 82 − 47 at 15 points: a row of marks (7 over the struck 8, 10 over the 2), the operands, the
// rule, the answer.
TEST(WorkedPage, MarksAreSmallerLighterAndRightAboveTheirDigits) {
  const WorkedStyle style;
  double height = 0;
  const Page page = Placed(kOpSubtract, 82, 47, style, &height);
  EXPECT_DOUBLE_EQ(height, 15 * (0.6 + 4));

  const PageText* eight = TextAt(page, u"８");
  const PageText* seven = TextAt(page, u"7");
  const PageText* ten = TextAt(page, u"10");
  ASSERT_TRUE(eight && seven && ten);
  EXPECT_EQ(eight->ink, kBlackInk);
  EXPECT_DOUBLE_EQ(eight->top, 200 + 0.6 * 15);
  EXPECT_DOUBLE_EQ(seven->points, 15 * 0.55);
  EXPECT_EQ(seven->ink, style.markInk);
  EXPECT_DOUBLE_EQ(seven->top + seven->points, eight->top) << "the mark stands on the digit";
  EXPECT_DOUBLE_EQ(seven->left + seven->points / 2, eight->left + 15) << "right in its cell";
  EXPECT_DOUBLE_EQ(ten->left + ten->points, TextAt(page, u"２")->left + 15);

  ASSERT_EQ(page.lines.size(), 1u) << "one slash, through the 8";
  const PageLine& slash = page.lines[0];
  EXPECT_EQ(slash.ink, style.markInk);
  EXPECT_GT(slash.x2, slash.x1);
  EXPECT_LT(slash.y2, slash.y1) << "from bottom left to top right";
  EXPECT_GE(slash.x1, eight->left);
  EXPECT_LE(slash.x2, eight->left + 15);

  EXPECT_EQ(TextAt(page, u"３")->ink, style.workInk) << "the answer is red";
  EXPECT_EQ(TextAt(page, u"─")->ink, kBlackInk) << "the rule under the operands is the sheet's";
}

TEST(WorkedPage, RulesOfTheWorkAreRed) {
  const WorkedStyle style;
  const Page page = Placed(kOpMultiply, 36, 27, style);  // partial products, then their sum
  const PageText* firstRule = TextAt(page, u"─");
  ASSERT_NE(firstRule, nullptr);
  int red = 0;
  for (const PageText& text : page.texts) {
    if (text.text == u"─" && text.top > firstRule->top) {
      EXPECT_EQ(text.ink, style.workInk);
      ++red;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_EQ(TextAt(page, u"２", 1)->ink, style.workInk) << "the partial product 252";
}

// A key that must keep fifteen problems on a page gives the rules of the work half a row; the rule
// under the operands keeps its whole row, to lie on the pupil's sheet's rule.
TEST(WorkedPage, RulesOfTheWorkTakeTheRowTheStyleGives) {
  WorkedStyle style;
  style.workRuleRow = 0.5;
  double height = 0;
  Placed(kOpDivide, 845, 13, style, &height);  // quotient, roof, dividend and 4 rows, 2 rules
  EXPECT_DOUBLE_EQ(height, 15 * (7 + 2 * 0.5));

  const Page page = Placed(kOpMultiply, 36, 27, style, &height);
  EXPECT_DOUBLE_EQ(height, 15 * (6 + 0.5));
  const PageText* operandsRule = TextAt(page, u"─");
  ASSERT_NE(operandsRule, nullptr);
  EXPECT_DOUBLE_EQ(operandsRule->top, 200 + 2 * 15);
  // Rows 252 and 72 below it, then the half row whose middle the stroke's em box is centred on.
  const double workRuleRowTop = 200 + 5 * 15;
  for (const PageText& text : page.texts) {
    if (text.text == u"─" && text.top > operandsRule->top) {
      EXPECT_DOUBLE_EQ(text.top + 15 / 2.0, workRuleRowTop + 15 * 0.5 / 2);
    }
  }
  EXPECT_DOUBLE_EQ(TextAt(page, u"９")->top, workRuleRowTop + 15 * 0.5) << "the sum 972";
}

TEST(WorkedPage, ADivisionKeepsItsBracketBlack) {
  const WorkedStyle style;
  const Page page = Placed(kOpDivide, 845, 13, style);
  EXPECT_EQ(TextAt(page, u"┌")->ink, kBlackInk);
  EXPECT_EQ(TextAt(page, u"│")->ink, kBlackInk);
  EXPECT_EQ(TextAt(page, u"６")->ink, style.workInk) << "the quotient is red";
}

}  // namespace
}  // namespace tavimo

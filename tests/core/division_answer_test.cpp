/*
 * Checks the division answer texts. A remainder is written after the quotient, only a division
 * with a nonzero divisor has a remainder or check line, and the check line rebuilds the dividend.
 * A page can also pass its own number writer and gap to RemainderText and CheckText.
 */
#include "core/division_answer.h"

#include <gtest/gtest.h>

#include "core/sheet_text.h"

namespace tavimo {
namespace {

struct DivisionCase {
  const char* name;
  Problem problem;
  // An empty remainder text means the division is exact.
  std::u16string_view remainder;  // as the sheets write it after the quotient
  std::u16string_view check;      // the sheets' check line of problem 3
};

TEST(DivisionAnswer, ARemainderFollowsTheQuotientAndTheCheckLineRebuildsTheDividend) {
  const DivisionCase cases[] = {
      {"nominal: 17 ÷ 5",
       {Operation::Division, 17, 5},
       u"　あまり　２",
       u"　　　確かめ　５　×　３　＋　２　＝　１７"},
      {"nominal: a quotient with a 0 and the largest remainder",
       {Operation::Division, 9999, 100},
       u"　あまり　９９",
       u"　　　確かめ　１００　×　９９　＋　９９　＝　９９９９"},
      {"edge: an exact division names no remainder and adds none in its check",
       {Operation::Division, 84, 7},
       u"",
       u"　　　確かめ　７　×　１２　＝　８４"},
      {"edge: a divisor larger than the dividend leaves the dividend",
       {Operation::Division, 3, 8},
       u"　あまり　３",
       u"　　　確かめ　８　×　０　＋　３　＝　３"},
      {"edge: dividend 0", {Operation::Division, 0, 5}, u"", u"　　　確かめ　５　×　０　＝　０"},
  };
  const ProblemChoices checked = WithCheckLine(true);
  for (const DivisionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SheetRemainderText(c.problem), c.remainder);
    EXPECT_EQ(HasRemainder(c.problem), !c.remainder.empty());
    // With check lines chosen, every division case has one, exact ones included. The default
    // choices give none.
    EXPECT_TRUE(HasCheckLine(c.problem, checked));
    EXPECT_FALSE(HasCheckLine(c.problem, ProblemChoices{}));
    EXPECT_EQ(SheetCheckLine(3, c.problem), c.check);
  }
}

TEST(DivisionAnswer, OnlyADivisionHasARemainderOrACheckLine) {
  const ProblemChoices checked = WithCheckLine(true);
  // The division by 0 is included with the other operations: it gets no remainder, no check line
  // and empty text.
  const Problem others[] = {{Operation::Addition, 17, 5},
                            {Operation::Subtraction, 17, 5},
                            {Operation::Multiplication, 17, 5},
                            {Operation::Division, 17, 0}};
  for (const Problem& p : others) {
    // 17 × 10 plus the operation's value gives each case a distinct trace label.
    SCOPED_TRACE(p.a * 10 + static_cast<int>(p.operation));
    EXPECT_FALSE(HasRemainder(p));
    EXPECT_FALSE(HasCheckLine(p, checked));
    EXPECT_EQ(SheetRemainderText(p), u"");
  }
}

TEST(DivisionAnswer, TheCheckLineStartsUnderTheFirstOperandWhateverTheNumber) {
  const Problem p{Operation::Division, 17, 5};
  for (int number : {1, 9, 10, 15}) {
    SCOPED_TRACE(number);
    const std::u16string line = SheetCheckLine(number, p);
    // The lead is the indent, the full-width number in brackets and one full-width space. The
    // divisor "５" must start right after it for every number from 1 to 15.
    const std::u16string problemLead = u"　　　（" + FullWidthNumber(number) + u"）　";
    EXPECT_EQ(line.find(u"５"), problemLead.size());
    // No 「（」: taking the problem back cuts from the last one, and the check line goes with it.
    EXPECT_EQ(line.find(kFullWidthOpenParen), std::u16string::npos);
  }
}

TEST(DivisionAnswer, APageMayWriteTheNumbersAndGapsItsOwnWay) {
  const Problem p{Operation::Division, 17, 5};
  // DigitsOf writes plain digits, and the gap argument is placed between every pair of items. An
  // empty gap packs them together.
  EXPECT_EQ(RemainderText(p, DigitsOf, u" "), u" あまり 2");
  EXPECT_EQ(CheckText(p, DigitsOf, u" "), u"5 × 3 ＋ 2 ＝ 17");
  EXPECT_EQ(CheckText(p, FullWidthNumber, u""), u"５×３＋２＝１７");
}

}  // namespace
}  // namespace tavimo

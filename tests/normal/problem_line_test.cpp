/*
 * Tests of the text of a single problem and its answer. A line is three ideographic spaces, the
 * full-width problem number in brackets, then the operands and sign separated by ideographic
 * spaces. The problem line stops after ＝ and a space, and the answer line adds the result. A
 * division that leaves a remainder says so with あまり, and when chosen, a 確かめ line follows that
 * multiplies back and adds any remainder.
 */
#include "normal/problem_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/sheet_text.h"

namespace tavimo {
namespace {

TEST(ProblemLine, ThirdProblemAddingTwentyFiveAndFortySeven) {
  // The problem line ends in ＝ and a space, leaving room for the answer.
  EXPECT_EQ(ProblemLine(3, 25, kOpAdd, 47), u"　　　（３）　２５　＋　４７　＝　");
  EXPECT_EQ(AnswerLine(3, 25, kOpAdd, 47, 72), u"　　　（３）　２５　＋　４７　＝　７２");
}

TEST(ProblemLine, EachOperationHasItsSignAndNumbersAreFullWidth) {
  EXPECT_EQ(ProblemLine(10, 1000, kOpSubtract, 999), u"　　　（１０）　１０００　－　９９９　＝　");
  EXPECT_EQ(ProblemLine(1, 12, kOpMultiply, 0), u"　　　（１）　１２　×　０　＝　");
  EXPECT_EQ(AnswerLine(15, 9000, kOpDivide, 100, 90),
            u"　　　（１５）　９０００　÷　１００　＝　９０");
  // A zero result is still written as ０ and not left blank.
  EXPECT_EQ(AnswerLine(2, 8, kOpSubtract, 8, 0), u"　　　（２）　８　－　８　＝　０");
}

TEST(AnswerLine, ADivisionThatLeavesSomethingSaysSoAndItsCheckLineStandsUnderIt) {
  struct Case {
    const char* name;
    int number;
    Long a;
    Integer opKind;
    Long b;
    Long result;
    bool checkLine;
    std::u16string_view block;
  };
  const Case cases[] = {
      {"nominal: 17 ÷ 5", 1, 17, kOpDivide, 5, 3, false,
       u"　　　（１）　１７　÷　５　＝　３　あまり　２"},
      {"nominal: with its check line, under the first operand", 1, 17, kOpDivide, 5, 3, true,
       u"　　　（１）　１７　÷　５　＝　３　あまり　２\r\n"
       u"　　　確かめ　５　×　３　＋　２　＝　１７"},
      {"edge: an exact division reads as it always has", 12, 84, kOpDivide, 7, 12, false,
       u"　　　（１２）　８４　÷　７　＝　１２"},
      {"edge: an exact division's check has no remainder", 12, 84, kOpDivide, 7, 12, true,
       u"　　　（１２）　８４　÷　７　＝　１２\r\n　　　　確かめ　７　×　１２　＝　８４"},
      {"edge: no other operation has a check line", 1, 17, kOpSubtract, 5, 12, true,
       u"　　　（１）　１７　－　５　＝　１２"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // WithCheckLine turns the case's flag into the choices that AnswerBlock takes.
    const std::u16string block =
        AnswerBlock(c.number, c.a, c.opKind, c.b, c.result, WithCheckLine(c.checkLine));
    EXPECT_EQ(block, c.block);
    // The block and the breaks after it are the problem's three lines.
    const std::u16string lines = block + BreaksAfterBlock(block);
    // Whatever the block holds, its own breaks and those added after it make three: a block with a
    // check line has one CR LF inside and two after, and one without has three after.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), u'\n'), 3);
  }
}

}  // namespace
}  // namespace tavimo

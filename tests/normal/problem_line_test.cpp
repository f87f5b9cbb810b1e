#include "normal/problem_line.h"

#include <gtest/gtest.h>

namespace tavimo {
namespace {

TEST(ProblemLine, ThirdProblemAddingTwentyFiveAndFortySeven) {
  EXPECT_EQ(ProblemLine(3, 25, kOpAdd, 47), u"　　　（３）　２５　＋　４７　＝　");
  EXPECT_EQ(AnswerLine(3, 25, kOpAdd, 47, 72), u"　　　（３）　２５　＋　４７　＝　７２");
}

TEST(ProblemLine, EachOperationHasItsSignAndNumbersAreFullWidth) {
  EXPECT_EQ(ProblemLine(10, 1000, kOpSubtract, 999), u"　　　（１０）　１０００　－　９９９　＝　");
  EXPECT_EQ(ProblemLine(1, 12, kOpMultiply, 0), u"　　　（１）　１２　×　０　＝　");
  EXPECT_EQ(AnswerLine(15, 9000, kOpDivide, 100, 90),
            u"　　　（１５）　９０００　÷　１００　＝　９０");
  EXPECT_EQ(AnswerLine(2, 8, kOpSubtract, 8, 0), u"　　　（２）　８　－　８　＝　０");
}

}  // namespace
}  // namespace tavimo

#include "core/answer_bounds.h"

#include <gtest/gtest.h>

#include <string>

namespace tavimo {
namespace {

// The second numbers the bounds give must be exactly those whose answer lies within them, for
// every first number and divisor near the edges where an off-by-one would hide.
TEST(AnswerBounds, GiveExactlyTheSecondNumbersWhoseAnswerFits) {
  const NumberBounds bounds[] = {{0, 0}, {0, 9}, {1, 9}, {3, 17}, {20, 40}, {100, 9999}};
  for (Operation operation : {Operation::Addition, Operation::Subtraction,
                              Operation::Multiplication, Operation::Division}) {
    for (const NumberBounds& answer : bounds) {
      for (Long a = 0; a <= 120; ++a) {
        SCOPED_TRACE(std::to_string(static_cast<int>(operation)) + " a " + std::to_string(a) +
                     " answer " + std::to_string(answer.minimum) + "-" +
                     std::to_string(answer.maximum));
        const SecondNumbers seconds = SecondsWithAnswerWithin(operation, a, answer);
        const Long lowest = operation == Operation::Division ? 1 : 0;
        for (Long b = lowest; b <= 150; ++b) {
          if (operation == Operation::Subtraction && b > a) break;
          const bool fits = AnswerWithin(answer, {operation, a, b});
          ASSERT_EQ(fits, b >= seconds.low && b <= seconds.high) << "b " << b;
        }
      }
    }
  }
}

TEST(AnswerBounds, NoneLetsEveryAnswerThrough) {
  EXPECT_TRUE(AnswerWithin(std::nullopt, {Operation::Multiplication, 9999, 9999}));
  EXPECT_FALSE(AnswerWithin(NumberBounds{0, 99}, {Operation::Multiplication, 10, 10}));
}

}  // namespace
}  // namespace tavimo

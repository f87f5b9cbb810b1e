/*
 * Tests IsOfType and IsOfAnyType, which sort a problem of one operation and two operands into
 * types defined column by column. The types are a carry out of the ones or the tens alone, a chain
 * of carries, a borrow through a zero, a zero inside the quotient and a zero in the multiplier.
 * Each case pairs a problem with one type and whether it belongs. The last cases show a type
 * rejecting problems of another operation.
 */
#include "core/problem_types.h"

#include <gtest/gtest.h>

#include <string>

namespace tavimo {
namespace {

// A problem, one type to test it against, and whether the problem is of that type.
struct TypeCase {
  Problem problem;
  ProblemType type;
  bool of;
};

constexpr Operation kAdd = Operation::Addition;
constexpr Operation kSub = Operation::Subtraction;
constexpr Operation kMul = Operation::Multiplication;
constexpr Operation kDiv = Operation::Division;

TEST(ProblemTypes, AreEachDefinedColumnByColumn) {
  // Examples: 95 + 8 carries 5 + 8 = 13 and then 9 + 1 = 10 in the tens, a chain. 52 + 83 carries
  // only from 5 + 8 in the tens. 503 − 7 borrows through the tens' 0. 530 − 7 borrows from the 3,
  // with the 0 as the borrowing column.
  const TypeCase cases[] = {
      {{kAdd, 17, 5}, ProblemType::CarryOnes, true},
      {{kAdd, 25, 38}, ProblemType::CarryOnes, true},
      {{kAdd, 95, 8}, ProblemType::CarryOnes, false},  // the tens carry what the ones gave
      {{kAdd, 52, 83}, ProblemType::CarryOnes, false},
      {{kAdd, 52, 83}, ProblemType::CarryTens, true},
      {{kAdd, 4505, 5}, ProblemType::CarryOnes, true},
      {{kAdd, 9050, 1060}, ProblemType::CarryTens, false},  // the thousands carry too
      {{kAdd, 95, 8}, ProblemType::CarryChain, true},
      {{kAdd, 999, 1}, ProblemType::CarryChain, true},
      {{kAdd, 5050, 5050}, ProblemType::CarryChain, false},  // two carries, neither into the other
      {{kAdd, 12, 34}, ProblemType::CarryOnes, false},
      {{kSub, 503, 7}, ProblemType::BorrowZero, true},
      {{kSub, 1000, 1}, ProblemType::BorrowZero, true},
      {{kSub, 4006, 3008}, ProblemType::BorrowZero, true},
      {{kSub, 513, 7}, ProblemType::BorrowZero, false},  // the tens give without borrowing
      {{kSub, 503, 3}, ProblemType::BorrowZero, false},  // nothing borrows
      {{kSub, 530, 7}, ProblemType::BorrowZero, false},  // the 0 is the column that borrows
      {{kSub, 7, 503}, ProblemType::BorrowZero, false},
      {{kDiv, 824, 4}, ProblemType::QuotientZero, true},
      {{kDiv, 826, 4}, ProblemType::QuotientZero, true},  // 206 あまり 2
      {{kDiv, 100, 1}, ProblemType::QuotientZero, true},
      {{kDiv, 48, 4}, ProblemType::QuotientZero, false},
      {{kDiv, 50, 5}, ProblemType::QuotientZero, true},  // 10
      {{kDiv, 5, 5}, ProblemType::QuotientZero, false},
      {{kDiv, 0, 5}, ProblemType::QuotientZero, false},  // 0 is the quotient's first digit
      {{kMul, 56, 30}, ProblemType::MultiplierZero, true},
      {{kMul, 305, 203}, ProblemType::MultiplierZero, true},
      {{kMul, 30, 56}, ProblemType::MultiplierZero, false},  // the multiplier is the second
      {{kMul, 56, 31}, ProblemType::MultiplierZero, false},
      // A type sorts the problems of its own operation only.
      {{kSub, 17, 5}, ProblemType::CarryOnes, false},
      {{kAdd, 503, 7}, ProblemType::BorrowZero, false},
      {{kMul, 824, 4}, ProblemType::QuotientZero, false},
      {{kDiv, 56, 30}, ProblemType::MultiplierZero, false}};
  for (const TypeCase& c : cases) {
    SCOPED_TRACE("operation " + std::to_string(static_cast<int>(c.problem.operation)) + " " +
                 std::to_string(c.problem.a) + " " + std::to_string(c.problem.b) + " type " +
                 std::to_string(static_cast<int>(c.type)));
    // The trace names operation and type by their numeric values, so a failing case can be found
    // among the table's entries.
    EXPECT_EQ(IsOfType(c.problem, c.type), c.of);
  }
}

TEST(ProblemTypes, AProblemOfAnyChosenTypePasses) {
  const std::vector<ProblemType> carries{ProblemType::CarryOnes, ProblemType::CarryTens};
  EXPECT_TRUE(IsOfAnyType({kAdd, 17, 5}, carries));
  EXPECT_TRUE(IsOfAnyType({kAdd, 52, 83}, carries));
  // 95 + 8 is a carry chain, so it matches neither of the two single-column types.
  EXPECT_FALSE(IsOfAnyType({kAdd, 95, 8}, carries));
  // An empty list of types rejects nothing.
  EXPECT_TRUE(IsOfAnyType({kAdd, 12, 34}, {}));
}

}  // namespace
}  // namespace tavimo

/*
 * Checks DrawHundredGrid, which draws a grid's left and top edges from its rules, a seed and a
 * sheet number. It covers the side and column counts for each operation and the answer and
 * remainder of every cell. It also covers the division edges under today's rule and under the
 * earlier DivisionEdges rules. A draw must repeat for the same arguments and vary across a set's
 * sheet numbers. GridSizeOfSide must accept only the four allowed sides.
 */
#include "drill/hundred_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/problem.h"

namespace tavimo {
namespace {

// columns is the expected count of top numbers, which differs from the side only for today's
// division grid of ten. distinctTop is false where a divisor may appear twice.
struct GridCase {
  const char* name;
  GridRules rules;
  std::size_t columns;
  bool distinctTop = true;
};

const GridCase kGridCases[] = {
    {"nominal: addition 10", {Operation::Addition, GridSize::Ten}, 10},
    {"nominal: addition 5", {Operation::Addition, GridSize::Five}, 5},
    {"nominal: subtraction 10", {Operation::Subtraction, GridSize::Ten}, 10},
    {"nominal: subtraction 6", {Operation::Subtraction, GridSize::Six}, 6},
    {"nominal: multiplication 8", {Operation::Multiplication, GridSize::Eight}, 8},
    {"nominal: multiplication 10", {Operation::Multiplication, GridSize::Ten}, 10},
    {"edge: division 5", {Operation::Division, GridSize::Five}, 5},
    {"edge: division 6", {Operation::Division, GridSize::Six}, 6},
    {"edge: division 8", {Operation::Division, GridSize::Eight}, 8},
    {"edge: division 10, one column for each of 2 to 9", {Operation::Division, GridSize::Ten}, 8},
    {"robustness: division 10 of a code of the rule before",
     {Operation::Division, GridSize::Ten, DivisionEdges::RepeatedDivisors},
     10,
     false},
    {"robustness: exact division 6 of an old code",
     {Operation::Division, GridSize::Six, DivisionEdges::ExactMultiples},
     6},
    {"robustness: exact division 10 of an old code",
     {Operation::Division, GridSize::Ten, DivisionEdges::ExactMultiples},
     10},
};

// True when no value repeats, since the set collapses duplicates.
bool Distinct(const std::vector<Long>& edge) {
  return std::set<Long>(edge.begin(), edge.end()).size() == edge.size();
}

TEST(HundredGrid, EveryCellIsAProblemAPupilCanDo) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    // Seed 0 and sheet 1000 are drawn alongside small seeds and numbers.
    for (std::uint64_t seed : {0ULL, 1ULL, 124162ULL}) {
      for (int number : {1, 2, 1000}) {
        const HundredGrid grid = DrawHundredGrid(c.rules, seed, number);
        const auto side = static_cast<std::size_t>(SideOf(c.rules.size));
        ASSERT_EQ(grid.left.size(), side);
        ASSERT_EQ(grid.top.size(), c.columns);
        EXPECT_EQ(grid.CellCount(), side * c.columns);
        EXPECT_EQ(grid.operation, c.rules.operation);
        EXPECT_TRUE(Distinct(grid.left));
        EXPECT_EQ(Distinct(grid.top), c.distinctTop);
        for (std::size_t r = 0; r < side; ++r) {
          for (std::size_t k = 0; k < c.columns; ++k) {
            const Long a = grid.left[r], b = grid.top[k];
            if (c.rules.operation == Operation::Division) {
              ASSERT_GT(b, 0);
              // A division cell holds a quotient and a remainder: quotient × divisor + remainder =
              // dividend, with 0 ≤ remainder < divisor, e.g. 19 ÷ 5 gives 3 remainder 4.
              EXPECT_EQ(grid.AnswerAt(r, k) * b + grid.RemainderAt(r, k), a) << a << " ÷ " << b;
              EXPECT_LT(grid.RemainderAt(r, k), b);
              EXPECT_GE(grid.RemainderAt(r, k), 0);
            } else {
              // Other operations always carry remainder 0.
              EXPECT_EQ(grid.RemainderAt(r, k), 0);
            }
            if (c.rules.operation == Operation::Subtraction) {
              EXPECT_EQ(grid.AnswerAt(r, k), a - b);
            }
            // No answer is negative, so in subtraction the left number is never below the top
            // number.
            EXPECT_GE(grid.AnswerAt(r, k), 0) << a << " " << b;
          }
        }
      }
    }
  }
}

// The grade-3 grid: one-digit divisors, dividends whose quotients are all one digit, and
// remainders in the cells, some but not all of them 0 over a set. A grid of ten has every one of
// 2 to 9 once; the rule before gave it every one and two of them again.
TEST(HundredGrid, DivisionGridsAreAClassroomsOfOneDigitQuotients) {
  for (const DivisionEdges edges :
       {DivisionEdges::OneDigitQuotients, DivisionEdges::RepeatedDivisors}) {
    for (GridSize size : kGridSizes) {
      SCOPED_TRACE(SideOf(size));
      bool someExact = false, someLeaving = false;
      // Fifty sheets of seed 3 form the set over which both an exact cell and a cell with a
      // remainder must appear for each size.
      for (int number = 1; number <= 50; ++number) {
        const HundredGrid grid = DrawHundredGrid({Operation::Division, size, edges}, 3, number);
        for (const Long divisor : grid.top) {
          EXPECT_GE(divisor, 2);
          EXPECT_LE(divisor, 9);
        }
        if (size == GridSize::Ten) {
          // Under RepeatedDivisors the ten columns hold each of 2 to 9, with exactly two of them
          // twice (8 + 2 = 10). Today's rule holds each one once, in eight columns.
          const bool again = edges == DivisionEdges::RepeatedDivisors;
          std::size_t twice = 0;
          for (Long d = 2; d <= 9; ++d) {
            const auto count = std::count(grid.top.begin(), grid.top.end(), d);
            EXPECT_GE(count, 1) << d;
            EXPECT_LE(count, again ? 2 : 1) << d;
            twice += count == 2 ? 1 : 0;
          }
          EXPECT_EQ(twice, again ? 2U : 0U);
        }
        for (std::size_t r = 0; r < grid.left.size(); ++r) {
          // Dividends start at 10, yet every quotient must still fall within 1 to 9, e.g. 19 ÷ 2
          // gives 9 remainder 1.
          EXPECT_GE(grid.left[r], 10);
          for (std::size_t k = 0; k < grid.top.size(); ++k) {
            EXPECT_GE(grid.AnswerAt(r, k), 1);
            EXPECT_LE(grid.AnswerAt(r, k), 9) << grid.left[r] << " ÷ " << grid.top[k];
            (grid.RemainderAt(r, k) == 0 ? someExact : someLeaving) = true;
          }
        }
      }
      EXPECT_TRUE(someExact);
      EXPECT_TRUE(someLeaving);
    }
  }
}

// The rule before differs from today's only in a grid of ten, so that the codes of smaller grids
// printed under it remake the grids they were printed with.
TEST(HundredGrid, TheRuleBeforeDrawsTheSmallerGridsAsToday) {
  // Only sizes eight, six and five are compared, because the rules differ in the grid of ten.
  for (GridSize size : {GridSize::Eight, GridSize::Six, GridSize::Five}) {
    SCOPED_TRACE(SideOf(size));
    for (int number : {1, 2, 1000}) {
      // With the same seed 9 and sheet number, both rules must draw equal grids.
      EXPECT_EQ(
          DrawHundredGrid({Operation::Division, size, DivisionEdges::RepeatedDivisors}, 9, number),
          DrawHundredGrid({Operation::Division, size}, 9, number));
    }
  }
}

TEST(HundredGrid, EdgesAreShuffledAndGridsOfASetDiffer) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    // Collects the distinct left edges over twenty sheets; more than 15 leaves room for a few
    // chance repeats.
    std::set<std::vector<Long>> lefts;
    bool unsorted = false;
    for (int number = 1; number <= 20; ++number) {
      const HundredGrid grid = DrawHundredGrid(c.rules, 7, number);
      lefts.insert(grid.left);
      // At least one top edge among the twenty must be out of ascending order, which shows the top
      // numbers are shuffled.
      unsorted = unsorted || !std::is_sorted(grid.top.begin(), grid.top.end());
      // Drawing depends only on rules, seed and number, which is what lets a code remake a sheet.
      EXPECT_EQ(grid, DrawHundredGrid(c.rules, 7, number)) << "the same number draws it again";
    }
    EXPECT_GT(lefts.size(), 15U);
    EXPECT_TRUE(unsorted);
  }
}

TEST(HundredGrid, SidesAreTheFourSizes) {
  const struct {
    const char* name;
    int side;
    bool valid;
  } cases[] = {{"nominal: 10", 10, true},      {"nominal: 8", 8, true},
               {"nominal: 6", 6, true},        {"nominal: 5", 5, true},
               {"robustness: 7", 7, false},    {"robustness: 0", 0, false},
               {"robustness: 100", 100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only sides 10, 8, 6 and 5 give a size, and SideOf gives back the side each size came from.
    const auto size = GridSizeOfSide(c.side);
    EXPECT_EQ(size.has_value(), c.valid);
    if (size) {
      EXPECT_EQ(SideOf(*size), c.side);
    }
  }
}

}  // namespace
}  // namespace tavimo

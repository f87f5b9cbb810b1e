#include "drill/hundred_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/problem.h"

namespace tavimo {
namespace {

struct GridCase {
  const char* name;
  GridRules rules;
};

const GridCase kGridCases[] = {
    {"nominal: addition 10", {Operation::Addition, GridSize::Ten}},
    {"nominal: addition 5", {Operation::Addition, GridSize::Five}},
    {"nominal: subtraction 10", {Operation::Subtraction, GridSize::Ten}},
    {"nominal: subtraction 6", {Operation::Subtraction, GridSize::Six}},
    {"nominal: multiplication 8", {Operation::Multiplication, GridSize::Eight}},
    {"nominal: multiplication 10", {Operation::Multiplication, GridSize::Ten}},
    {"edge: division 5", {Operation::Division, GridSize::Five}},
    {"edge: division 6", {Operation::Division, GridSize::Six}},
    {"edge: division 8", {Operation::Division, GridSize::Eight}},
    {"edge: division 10", {Operation::Division, GridSize::Ten}},
};

bool Distinct(const std::vector<Long>& edge) {
  return std::set<Long>(edge.begin(), edge.end()).size() == edge.size();
}

TEST(HundredGrid, EveryCellIsAProblemAPupilCanDo) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    for (std::uint64_t seed : {0ULL, 1ULL, 124162ULL}) {
      for (int number : {1, 2, 1000}) {
        const HundredGrid grid = DrawHundredGrid(c.rules, seed, number);
        const auto side = static_cast<std::size_t>(SideOf(c.rules.size));
        ASSERT_EQ(grid.left.size(), side);
        ASSERT_EQ(grid.top.size(), side);
        EXPECT_EQ(grid.operation, c.rules.operation);
        EXPECT_TRUE(Distinct(grid.left));
        EXPECT_TRUE(Distinct(grid.top));
        for (std::size_t r = 0; r < side; ++r) {
          for (std::size_t k = 0; k < side; ++k) {
            const Long a = grid.left[r], b = grid.top[k];
            if (c.rules.operation == Operation::Division) {
              ASSERT_GT(b, 0);
              EXPECT_EQ(a % b, 0) << a << " ÷ " << b;
              EXPECT_EQ(grid.AnswerAt(r, k) * b, a);
            }
            if (c.rules.operation == Operation::Subtraction) {
              EXPECT_EQ(grid.AnswerAt(r, k), a - b);
            }
            EXPECT_GE(grid.AnswerAt(r, k), 0) << a << " " << b;
          }
        }
      }
    }
  }
}

TEST(HundredGrid, EdgesAreShuffledAndGridsOfASetDiffer) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    std::set<std::vector<Long>> lefts;
    bool unsorted = false;
    for (int number = 1; number <= 20; ++number) {
      const HundredGrid grid = DrawHundredGrid(c.rules, 7, number);
      lefts.insert(grid.left);
      unsorted = unsorted || !std::is_sorted(grid.top.begin(), grid.top.end());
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
    const auto size = GridSizeOfSide(c.side);
    EXPECT_EQ(size.has_value(), c.valid);
    if (size) {
      EXPECT_EQ(SideOf(*size), c.side);
    }
  }
}

}  // namespace
}  // namespace tavimo

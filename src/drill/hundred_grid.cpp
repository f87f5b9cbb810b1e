#include "drill/hundred_grid.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "core/problem.h"
#include "drill/drill_random.h"

namespace tavimo {

namespace {

// The numbers an edge is drawn from, for each operation, chosen so that every cell is a problem
// a pupil can do:
// - addition and multiplication: 0 to 9 on both edges, as the grids of every classroom have them;
// - subtraction: the minuends 10 to 19 down the side and 0 to 9 along the top, so that no cell
//   is below zero and every cell is a subtraction within twenty (with or without a borrow);
// - division, exact: the divisors along the top are divisors of a small base (12 for grids of up
//   to six, 24 for eight, 48 for ten, the smallest with that many divisors), and the dividends
//   down the side are multiples of the base (base × 1 .. base × side), so that every dividend
//   divides by every divisor. A grid of one-digit divisors cannot be exact in every cell without
//   dividends in the thousands; this keeps them within a few hundred.
struct EdgePools {
  std::vector<Long> left;
  std::vector<Long> top;
};

std::vector<Long> Run(Long first, Long count, Long step = 1) {
  std::vector<Long> numbers(static_cast<std::size_t>(count));
  for (Long i = 0; i < count; ++i) numbers[static_cast<std::size_t>(i)] = first + i * step;
  return numbers;
}

std::vector<Long> DivisorsOf(Long base) {
  std::vector<Long> divisors;
  for (Long d = 1; d <= base; ++d) {
    if (base % d == 0) divisors.push_back(d);
  }
  return divisors;
}

Long DivisionBase(int side) {
  for (Long base : {12, 24, 48}) {
    if (static_cast<int>(DivisorsOf(base).size()) >= side) return base;
  }
  throw std::invalid_argument("no division grid of that side");
}

EdgePools PoolsOf(const GridRules& rules) {
  const int side = SideOf(rules.size);
  switch (rules.operation) {
    case Operation::Addition:
    case Operation::Multiplication:
      return {Run(0, 10), Run(0, 10)};
    case Operation::Subtraction:
      return {Run(10, 10), Run(0, 10)};
    case Operation::Division: {
      const Long base = DivisionBase(side);
      return {Run(base, side, base), DivisorsOf(base)};
    }
    case Operation::Either:
      break;
  }
  throw std::invalid_argument("a grid has one operation");
}

// side distinct numbers of the pool, in a shuffled order.
std::vector<Long> DrawEdge(std::vector<Long> pool, int side, RandomSource& random) {
  Shuffle(pool, random);
  pool.resize(static_cast<std::size_t>(side));
  return pool;
}

}  // namespace

std::optional<GridSize> GridSizeOfSide(int side) {
  for (GridSize size : kGridSizes) {
    if (SideOf(size) == side) return size;
  }
  return std::nullopt;
}

Long HundredGrid::AnswerAt(std::size_t row, std::size_t column) const {
  return AnswerOf(Problem{operation, left.at(row), top.at(column)});
}

HundredGrid DrawHundredGrid(const GridRules& rules, std::uint64_t seed, int gridNumber) {
  DrillRandom random(seed, static_cast<std::uint64_t>(gridNumber));
  const EdgePools pools = PoolsOf(rules);
  const int side = SideOf(rules.size);
  HundredGrid grid;
  grid.operation = rules.operation;
  grid.left = DrawEdge(pools.left, side, random.Source());
  grid.top = DrawEdge(pools.top, side, random.Source());
  return grid;
}

}  // namespace tavimo

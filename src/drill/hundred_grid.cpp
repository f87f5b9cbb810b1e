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
// - division (OneDigitQuotients, RepeatedDivisors): see DrawDivisors and DrawDividends below;
// - division, exact (ExactMultiples, the codes of the first rule only): the divisors along the
//   top are divisors of a small base (12 for grids of up to six, 24 for eight, 48 for ten, the
//   smallest with that many divisors), and the dividends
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

// The one-digit divisors a division grid is drawn from. 1 is left out: its cells are no
// division to practise, and with 1 on the edge every dividend would have to stay below 10.
constexpr Long kSmallestDivisor = 2;
constexpr Long kLargestDivisor = 9;
// Dividends start at 10, so that every quotient is at least 1 (no 「０ あまり ５」).
constexpr Long kSmallestDividend = 10;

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

// The divisors along the top: side distinct numbers of 2 to 9, shuffled. There are only eight,
// and a grid of ten takes all eight, as eight columns: a ten-grid's edges as distinct as every
// other grid's, every 段 of the remainders practised once in each row. Its ten rows then make it
// 80 cells rather than 100. The other choices were worse: 1 and 0 are no divisors to practise, a
// two-digit divisor is not the third grade's division, and repeating divisors (RepeatedDivisors,
// the rule before) gives a grid whose edges are not all distinct.
std::vector<Long> DrawDivisors(int side, RandomSource& random) {
  const std::vector<Long> pool = Run(kSmallestDivisor, kLargestDivisor - kSmallestDivisor + 1);
  return DrawEdge(pool, std::min(side, static_cast<int>(pool.size())), random);
}

// The ten divisors of RepeatedDivisors' grid of ten: every one of 2 to 9, and two of them a
// second time (two drawn at random, never the same one twice), shuffled in among the rest. Grids
// of eight or fewer are drawn as by DrawDivisors.
std::vector<Long> DrawRepeatedDivisors(int side, RandomSource& random) {
  const std::vector<Long> pool = Run(kSmallestDivisor, kLargestDivisor - kSmallestDivisor + 1);
  const int pooled = static_cast<int>(pool.size());
  if (side <= pooled) return DrawEdge(pool, side, random);
  std::vector<Long> divisors = pool;
  const std::vector<Long> again = DrawEdge(pool, side - pooled, random);
  divisors.insert(divisors.end(), again.begin(), again.end());
  Shuffle(divisors, random);
  return divisors;
}

// The dividends down the side: distinct, from 10 to ten times the smallest divisor less one, so
// that every quotient of the row is one digit (at least 1: every divisor is below 10).
std::vector<Long> DrawDividends(const std::vector<Long>& divisors, int side, RandomSource& random) {
  const Long smallest = *std::min_element(divisors.begin(), divisors.end());
  const Long last = smallest * 10 - 1;
  return DrawEdge(Run(kSmallestDividend, last - kSmallestDividend + 1), side, random);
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

Long HundredGrid::RemainderAt(std::size_t row, std::size_t column) const {
  return RemainderOf(Problem{operation, left.at(row), top.at(column)});
}

HundredGrid DrawHundredGrid(const GridRules& rules, std::uint64_t seed, int gridNumber) {
  DrillRandom random(seed, static_cast<std::uint64_t>(gridNumber));
  const int side = SideOf(rules.size);
  HundredGrid grid;
  grid.operation = rules.operation;
  if (rules.operation == Operation::Division && rules.division != DivisionEdges::ExactMultiples) {
    grid.top = rules.division == DivisionEdges::RepeatedDivisors
                   ? DrawRepeatedDivisors(side, random.Source())
                   : DrawDivisors(side, random.Source());
    grid.left = DrawDividends(grid.top, side, random.Source());
    return grid;
  }
  const EdgePools pools = PoolsOf(rules);
  grid.left = DrawEdge(pools.left, side, random.Source());
  grid.top = DrawEdge(pools.top, side, random.Source());
  return grid;
}

}  // namespace tavimo

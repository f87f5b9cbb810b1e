#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/operation.h"
#include "core/worksheet_state.h"

namespace tavimo {

// The sides a 百ます grid comes in: the full 10 × 10, and the smaller ones a class starts with.
enum class GridSize { Ten, Eight, Six, Five };

inline constexpr GridSize kGridSizes[] = {GridSize::Ten, GridSize::Eight, GridSize::Six,
                                          GridSize::Five};

constexpr int SideOf(GridSize size) {
  switch (size) {
    case GridSize::Ten:
      return 10;
    case GridSize::Eight:
      return 8;
    case GridSize::Six:
      return 6;
    case GridSize::Five:
      return 5;
  }
  return 10;
}

std::optional<GridSize> GridSizeOfSide(int side);

// How a division grid's edges are drawn.
// - OneDigitQuotients: the grid of a classroom's あまりのあるわり算 (third grade): one-digit
//   divisors along the top, each once (so a grid of ten has eight columns, every one of 2 to 9),
//   and dividends down the side from 10 up to below ten times the smallest divisor, so that every
//   quotient is one digit and the cells hold remainders where they fall. Every grid is made so now.
// - RepeatedDivisors: the rule before, which differs only for a grid of ten: ten columns, every
//   one of 2 to 9 and two of them again; kept only so that the codes printed under it remake
//   their sheets.
// - ExactMultiples: the first rule, exact cells over the divisors of 12, 24 or 48 and their
//   multiples; kept only so that the codes printed under it remake their sheets.
enum class DivisionEdges { OneDigitQuotients, ExactMultiples, RepeatedDivisors };

// What a grid is drawn by: its operation (never Either), its side and, for division, its edges.
// Where the left numbers stand is the page's business, not the grid's.
struct GridRules {
  Operation operation = Operation::Addition;
  GridSize size = GridSize::Ten;
  DivisionEdges division = DivisionEdges::OneDigitQuotients;

  bool operator==(const GridRules&) const = default;
};

// One 百ます grid: the numbers down the side and along the top, each edge distinct and shuffled
// (but for the ten divisors of RepeatedDivisors). Every cell is left[row] (op) top[column]; a
// grid has as many columns as its side but a division grid of ten, which has eight.
struct HundredGrid {
  Operation operation = Operation::Addition;
  std::vector<Long> left;
  std::vector<Long> top;

  bool operator==(const HundredGrid&) const = default;

  Long AnswerAt(std::size_t row, std::size_t column) const;     // a division's quotient
  Long RemainderAt(std::size_t row, std::size_t column) const;  // 0 but for a division
  std::size_t CellCount() const { return left.size() * top.size(); }
};

// The grid of a seed and a grid number (1 ..): the same pair always draws the same grid, and the
// grids of one seed differ from one number to the next.
HundredGrid DrawHundredGrid(const GridRules& rules, std::uint64_t seed, int gridNumber);

}  // namespace tavimo

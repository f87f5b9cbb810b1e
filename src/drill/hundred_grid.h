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

// What a grid is drawn by: its operation (never Either) and its side. Where the left numbers
// stand is the page's business, not the grid's.
struct GridRules {
  Operation operation = Operation::Addition;
  GridSize size = GridSize::Ten;

  bool operator==(const GridRules&) const = default;
};

// One 百ます grid: the numbers down the side and along the top, each edge distinct and shuffled.
// Every cell is left[row] (op) top[column].
struct HundredGrid {
  Operation operation = Operation::Addition;
  std::vector<Long> left;
  std::vector<Long> top;

  bool operator==(const HundredGrid&) const = default;

  Long AnswerAt(std::size_t row, std::size_t column) const;
  std::size_t CellCount() const { return left.size() * top.size(); }
};

// The grid of a seed and a grid number (1 ..): the same pair always draws the same grid, and the
// grids of one seed differ from one number to the next.
HundredGrid DrawHundredGrid(const GridRules& rules, std::uint64_t seed, int gridNumber);

}  // namespace tavimo

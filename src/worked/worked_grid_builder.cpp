/*
 * Collects cells in any order as callers put them; Finish shifts them so the top row and left
 * column become 0, sorts them by row and column, and records the grid's size and where the operand
 * row and ones column landed. Digits take one full-width cell each, while a mark keeps its whole
 * value in one cell.
 */
#include "worked/worked_grid_builder.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

namespace tavimo {

namespace {

constexpr char16_t kFullWidthZero = u'０';
constexpr char16_t kRuleCharacter = u'─';

}  // namespace

void WorkedGridBuilder::Put(int row, int column, CellRole role, char16_t character) {
  cells_.push_back({row, column, role, std::u16string(1, character), false});
}

void WorkedGridBuilder::PutNumber(int row, int lastColumn, Long value, CellRole role) {
  const std::vector<int> digits = DigitsOnesFirst(value);
  for (std::size_t place = 0; place < digits.size(); ++place) {
    // Full-width digits run on from ０, so adding the digit picks its character; the ones digit
    // takes lastColumn and each higher place one column further left.
    Put(row, lastColumn - static_cast<int>(place), role,
        static_cast<char16_t>(kFullWidthZero + digits[place]));
  }
}

void WorkedGridBuilder::PutMark(int row, int column, CellRole role, int value, bool struck) {
  std::u16string text;
  // std::to_string gives ASCII digits, widened one by one, so a 10 stays a single cell with the
  // text "10".
  for (char digit : std::to_string(value)) text += static_cast<char16_t>(digit);
  cells_.push_back({row, column, role, text, struck});
}

void WorkedGridBuilder::PutRule(int row, int firstColumn, int lastColumn) {
  for (int column = firstColumn; column <= lastColumn; ++column) {
    Put(row, column, CellRole::Rule, kRuleCharacter);
  }
}

void WorkedGridBuilder::Strike(int row, int column) {
  for (WorkedCell& cell : cells_) {
    if (cell.row == row && cell.column == column) cell.struck = true;
  }
}

int WorkedGridBuilder::LeftmostColumn() const {
  int leftmost = std::numeric_limits<int>::max();
  for (const WorkedCell& cell : cells_) leftmost = std::min(leftmost, cell.column);
  return leftmost;
}

WorkedProblem WorkedGridBuilder::Finish() && {
  WorkedProblem problem;
  if (cells_.empty()) return problem;
  int top = cells_.front().row;
  int bottom = top;
  int left = cells_.front().column;
  int right = left;
  for (const WorkedCell& cell : cells_) {
    top = std::min(top, cell.row);
    bottom = std::max(bottom, cell.row);
    left = std::min(left, cell.column);
    right = std::max(right, cell.column);
  }
  for (WorkedCell& cell : cells_) {
    cell.row -= top;
    cell.column -= left;
  }
  // A stable sort keeps cells that share a place in the order they were put.
  std::stable_sort(cells_.begin(), cells_.end(), [](const WorkedCell& x, const WorkedCell& y) {
    return std::tie(x.row, x.column) < std::tie(y.row, y.column);
  });
  problem.rows = bottom - top + 1;
  problem.columns = right - left + 1;
  // Row 0 was the first operand's, so after the shift it sits at -top: a cell at row −2 puts the
  // operand row at 2.
  problem.operandRow = -top;
  problem.onesColumn = -left;
  problem.cells = std::move(cells_);
  return problem;
}

std::vector<int> DigitsOnesFirst(Long value) {
  std::vector<int> digits;
  do {
    digits.push_back(static_cast<int>(value % 10));
    value /= 10;
  } while (value > 0);
  return digits;
}

}  // namespace tavimo

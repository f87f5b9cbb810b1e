/*
 * Works a column multiplication: the operands with the times sign, then either a single product
 * row, with optional carry marks over the multiplicand, or one partial product per non-zero
 * multiplier digit, a second rule and their sum. The partial products fill consecutive result
 * rows, so the sum's rule falls in the row right after them.
 */
#include "worked/work_multiplication.h"

#include <utility>
#include <vector>

#include "core/problem.h"
#include "worked/column_operands.h"
#include "worked/worked_grid_builder.h"

namespace tavimo {

namespace {

constexpr int kCarryRow = kFirstOperandRow - 1;

struct MultiplierDigit {
  int place;
  int digit;
};

// Places are kept so that a zero still shifts the later rows: 305 gives place 0 digit 5 and place
// 2 digit 3.
std::vector<MultiplierDigit> NonZeroDigitsOf(Long multiplier) {
  std::vector<MultiplierDigit> nonZero;
  const std::vector<int> digits = DigitsOnesFirst(multiplier);
  for (std::size_t place = 0; place < digits.size(); ++place) {
    if (digits[place] != 0) nonZero.push_back({static_cast<int>(place), digits[place]});
  }
  return nonZero;
}

void PutProductCarryMarks(WorkedGridBuilder& grid, Long multiplicand, int multiplierDigit) {
  const std::vector<int> digits = DigitsOnesFirst(multiplicand);
  int carry = 0;
  // The leading place is left out because its carry becomes the product's leading digits: 47 × 6
  // marks only the 4 over the tens, and 4 × 6 + 4 = 28 opens the product 282.
  for (std::size_t place = 0; place + 1 < digits.size(); ++place) {
    carry = (digits[place] * multiplierDigit + carry) / 10;
    if (carry != 0) {
      grid.PutMark(kCarryRow, -static_cast<int>(place + 1), CellRole::CarryMark, carry);
    }
  }
}

void PutPartialProducts(WorkedGridBuilder& grid, Long multiplicand,
                        const std::vector<MultiplierDigit>& multiplier) {
  int row = kFirstResultRow;
  for (const MultiplierDigit& m : multiplier) {
    // Each row ends in its digit's column: 23 × 305 puts 115 ending in column 0 and 69 ending two
    // columns left on the next row.
    grid.PutNumber(row++, -m.place, multiplicand * m.digit, CellRole::PartialProduct);
  }
}

}  // namespace

WorkedProblem WorkMultiplication(Long a, Long b, const WorkedOptions& options) {
  WorkedGridBuilder grid;
  PutColumnOperands(grid, a, b, SignOf(Operation::Multiplication));
  const std::vector<MultiplierDigit> multiplier = NonZeroDigitsOf(b);
  const bool oneRow = a == 0 || multiplier.size() <= 1;
  if (oneRow) {
    // A multiplier of 0 has no non-zero digit, so no carry marks are put for it.
    if (options.productCarryMarks && !multiplier.empty()) {
      PutProductCarryMarks(grid, a, multiplier.front().digit);
    }
    grid.PutNumber(kFirstResultRow, 0, a * b, CellRole::Answer);
    PutBlockRule(grid, kOperandRuleRow);
    return std::move(grid).Finish();
  }
  PutPartialProducts(grid, a, multiplier);
  const int sumRule = kFirstResultRow + static_cast<int>(multiplier.size());
  grid.PutNumber(sumRule + 1, 0, a * b, CellRole::Answer);
  PutBlockRule(grid, kOperandRuleRow);
  PutBlockRule(grid, sumRule);
  return std::move(grid).Finish();
}

}  // namespace tavimo

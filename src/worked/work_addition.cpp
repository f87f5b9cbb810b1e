/*
 * Works a column addition in shared coordinates: the operands with the plus sign, the carries only
 * when the options ask for them, the sum ending in the ones column of the first result row, then a
 * rule under the operands.
 */
#include "worked/work_addition.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/problem.h"
#include "worked/column_operands.h"
#include "worked/worked_grid_builder.h"

namespace tavimo {

namespace {

constexpr int kCarryRow = kFirstOperandRow - 1;

int DigitAt(const std::vector<int>& digits, int place) {
  return place < static_cast<int>(digits.size()) ? digits[place] : 0;
}

void PutCarryMarks(WorkedGridBuilder& grid, Long a, Long b) {
  const std::vector<int> digitsA = DigitsOnesFirst(a);
  const std::vector<int> digitsB = DigitsOnesFirst(b);
  const int places = static_cast<int>(std::max(digitsA.size(), digitsB.size()));
  int carry = 0;
  for (int place = 0; place < places; ++place) {
    // Each carry lands one column left, just above the first operand: 999 + 1 marks a 1 over the
    // tens, hundreds and thousands, the last over a column only the sum has.
    carry = (DigitAt(digitsA, place) + DigitAt(digitsB, place) + carry) / 10;
    if (carry != 0) grid.PutMark(kCarryRow, -(place + 1), CellRole::CarryMark, carry);
  }
}

}  // namespace

WorkedProblem WorkAddition(Long a, Long b, const WorkedOptions& options) {
  WorkedGridBuilder grid;
  PutColumnOperands(grid, a, b, SignOf(Operation::Addition));
  if (options.carryMarks) PutCarryMarks(grid, a, b);
  grid.PutNumber(kFirstResultRow, 0, a + b, CellRole::Answer);
  PutBlockRule(grid, kOperandRuleRow);
  return std::move(grid).Finish();
}

}  // namespace tavimo

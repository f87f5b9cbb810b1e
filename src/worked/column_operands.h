#pragma once

#include "core/worksheet_state.h"
#include "worked/worked_grid_builder.h"

namespace tavimo {

// Rows of a worked addition, subtraction or multiplication, in the builder's coordinates: marks
// stand above the first operand, the work below the rule.
inline constexpr int kFirstOperandRow = 0;
inline constexpr int kSecondOperandRow = 1;
inline constexpr int kOperandRuleRow = 2;
inline constexpr int kFirstResultRow = 3;

// Both operands end in the ones column; the sign stands at the left of the second operand with
// one blank cell before the wider operand, as on the problem sheet, so that a carry into a new
// column (999 + 1) has room above that blank.
void PutColumnOperands(WorkedGridBuilder& grid, Long a, Long b, char16_t sign);

// A rule under the operands and one under the partial products run from the leftmost cell of the
// block (the sign, or a wider product) to the ones column.
void PutBlockRule(WorkedGridBuilder& grid, int row);

}  // namespace tavimo

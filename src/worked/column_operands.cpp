/*
 * Lays a worked sum's operands right-aligned on the ones column, with the sign before the wider
 * operand.
 */
#include "worked/column_operands.h"

#include <algorithm>

#include "core/problem.h"

namespace tavimo {

void PutColumnOperands(WorkedGridBuilder& grid, Long a, Long b, char16_t sign) {
  const int widest = std::max(DigitCount(a), DigitCount(b));
  grid.PutNumber(kFirstOperandRow, 0, a, CellRole::Operand);
  // For 999 and 1, widest is 3, so the sign goes to column -4.
  grid.Put(kSecondOperandRow, -widest - 1, CellRole::Operator, sign);
  grid.PutNumber(kSecondOperandRow, 0, b, CellRole::Operand);
}

void PutBlockRule(WorkedGridBuilder& grid, int row) {
  grid.PutRule(row, grid.LeftmostColumn(), 0);
}

}  // namespace tavimo

#include "column/store_column_operands.h"

#include "column/row_frame.h"

namespace tavimo {

void StoreColumnOperands(WorksheetState& s) {
  const int n = s.ProblemCount;
  if (!IsColumnProblemNumber(n)) return;
  // Operands stay within 0 to 9999, so the 16-bit tables hold them.
  s.ColA[n] = static_cast<Integer>(s.OperandA);
  s.ColB[n] = static_cast<Integer>(s.OperandB);
}

}  // namespace tavimo

#include "column/append_division_answer.h"

#include "column/append_column_answer.h"

namespace tavimo {

void AppendDivisionAnswer(WorksheetState& s, SheetBoxes boxes) {
  // The division line differs from the others only in its sign.
  AppendColumnAnswer(s, boxes, u'÷');
}

}  // namespace tavimo

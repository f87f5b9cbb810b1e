/*
 * Redraws the whole row holding problem ProblemCount of an addition, subtraction or multiplication
 * sheet on top of ProblemText: a number line, two operand lines and a rule line. Earlier blocks of
 * the row come from the tables, and the newest from OperandA and OperandB.
 */
#include "column/rebuild_column_row.h"

#include "column/row_frame.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

// Each block's lines begin where the previous block's width leaves off, so that blocks stand ten
// cells apart; the first block of a row has fixed leads instead.

std::u16string FirstOperandLine(const WorksheetState& s, int first, int last) {
  std::u16string line;
  for (int k = first; k <= last; ++k) {
    // A previous width of 6 gives leads of 6, 5 and 4 in the three lines; the second line's
    // shorter lead leaves a cell for the sign.
    line += Spaces(k == first ? 3 : 12 - s.ColWidth[k - 1]);
    line += Spaces(s.ColPadA[k]) + SpacedNumber(FirstOperandOf(s, k));
  }
  return line;
}

std::u16string SecondOperandLine(const WorksheetState& s, int first, int last, char16_t sign) {
  std::u16string line;
  for (int k = first; k <= last; ++k) {
    line += Spaces(k == first ? 2 : 11 - s.ColWidth[k - 1]);
    line += sign + Spaces(s.ColPadB[k]) + SpacedNumber(SecondOperandOf(s, k));
  }
  return line;
}

std::u16string RuleLine(const WorksheetState& s, int first, int last) {
  std::u16string line;
  for (int k = first; k <= last; ++k) {
    line += Spaces(k == first ? 2 : 10 - s.ColWidth[k - 1]);
    line += Repeat(u'─', s.ColWidth[k]);
  }
  return line;
}

}  // namespace

void RebuildColumnRow(WorksheetState& s, SheetBoxes boxes, char16_t operatorSign) {
  const int n = s.ProblemCount;
  if (!IsColumnProblemNumber(n)) return;
  const int first = FirstOfRow(n);
  boxes.problems = s.ProblemText + LineBreaks(1) + NumberLine(first, n) + LineBreaks(2) +
                   FirstOperandLine(s, first, n) + LineBreaks(1) +
                   SecondOperandLine(s, first, n, operatorSign) + LineBreaks(1) +
                   RuleLine(s, first, n);
  // Only a third problem moves ProblemText forward, to the row plus three more breaks.
  if (SlotOf(n) == 3) {
    boxes.problems += LineBreaks(1);
    s.ProblemText = boxes.problems + LineBreaks(3);
  }
}

}  // namespace tavimo

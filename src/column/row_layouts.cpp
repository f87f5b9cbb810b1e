#include "column/row_layouts.h"

#include "column/row_frame.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

// Each block's lines begin where the previous block's width leaves off, so that blocks stand ten
// cells apart; the first block of a row has fixed leads instead.

std::u16string FirstOperandLine(const WorksheetState& s, int first, int last) {
  std::u16string line;
  for (int k = first; k <= last; ++k) {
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

// Digit counts of a division problem from its recorded slacks.
struct BracketSize {
  int dividend;
  int divisor;
  // Free cells between this block and the next one.
  int GapAfter() const { return 8 - dividend - divisor; }
};

BracketSize SizeOf(const WorksheetState& s, int k) {
  return {5 - s.ColSlackA[k], 5 - s.ColSlackB[k]};
}

// A row opened on a text that ends with more line breaks than any row gap (nine CR LF or more)
// drops ten of them, so that the new row does not stand far below the last one. Only such a
// trailing run is cut: no earlier row loses a character or comes to touch the next.
void DropSurplusBreaks(std::u16string& problemText) {
  if (EndsWithLineBreaks(problemText, 9)) problemText.resize(problemText.size() - 10);
}

std::u16string BracketTopLine(const WorksheetState& s, int first, int last) {
  std::u16string line = Spaces(1);
  for (int k = first; k <= last; ++k) {
    const BracketSize size = SizeOf(s, k);
    line += k == first ? Spaces(size.divisor + 1)
                       : Spaces(SizeOf(s, k - 1).GapAfter()) + Spaces(size.divisor);
    line += u'┌' + Repeat(u'─', size.dividend + 1);
  }
  return line;
}

std::u16string DivisorLine(const WorksheetState& s, int first, int last) {
  std::u16string line = Spaces(1);
  for (int k = first; k <= last; ++k) {
    if (k > first) line += Spaces(SizeOf(s, k - 1).GapAfter());
    line += SpacedNumber(SecondOperandOf(s, k)) + u'│' + FullWidthNumber(FirstOperandOf(s, k));
  }
  return line;
}

std::u16string BracketBottomLine(const WorksheetState& s, int first, int last) {
  std::u16string line = Spaces(1);
  for (int k = first; k <= last; ++k) {
    const BracketSize size = SizeOf(s, k);
    if (k == first) {
      line += Spaces(size.divisor + 1);
    } else {
      const BracketSize before = SizeOf(s, k - 1);
      line += Spaces(before.dividend + 1) + Spaces(before.GapAfter()) + Spaces(size.divisor);
    }
    line += u'┘';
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
  if (SlotOf(n) == 3) {
    boxes.problems += LineBreaks(1);
    s.ProblemText = boxes.problems + LineBreaks(3);
  }
}

void RebuildDivisionRow(WorksheetState& s, SheetBoxes boxes) {
  const int n = s.ProblemCount;
  if (!IsColumnProblemNumber(n)) return;
  const int first = FirstOfRow(n);
  if (n == first) DropSurplusBreaks(s.ProblemText);
  boxes.problems = s.ProblemText + LineBreaks(1) + NumberLine(first, n) + LineBreaks(1) +
                   BracketTopLine(s, first, n) + LineBreaks(1) + DivisorLine(s, first, n) +
                   LineBreaks(1) + BracketBottomLine(s, first, n);
  if (SlotOf(n) == 3) s.ProblemText = boxes.problems + LineBreaks(5);
}

}  // namespace tavimo

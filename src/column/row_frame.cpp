/*
 * Shared pieces of every column row layout: which row and slot a problem number falls in, where
 * its operands come from, and the spaced number and number line.
 */
#include "column/row_frame.h"

#include <string>

#include "core/sheet_text.h"

namespace tavimo {

bool IsColumnProblemNumber(int problemNumber) {
  return problemNumber >= 1 && problemNumber < kColumnTableSize;
}

int SlotOf(int problemNumber) {
  // For example, 9 gives slot 3, so FirstOfRow(9) = 9 - 3 + 1 = 7.
  const int slot = problemNumber % 3;
  return slot == 0 ? 3 : slot;
}

int FirstOfRow(int problemNumber) {
  return problemNumber - SlotOf(problemNumber) + 1;
}

Long FirstOperandOf(const WorksheetState& s, int problemNumber) {
  // The newest problem is read from OperandA, since ColA gets it only afterwards.
  return problemNumber == s.ProblemCount ? s.OperandA : s.ColA[problemNumber];
}

Long SecondOperandOf(const WorksheetState& s, int problemNumber) {
  return problemNumber == s.ProblemCount ? s.OperandB : s.ColB[problemNumber];
}

std::u16string SpacedNumber(Long value) {
  return Spaces(1) + FullWidthNumber(value);
}

std::u16string NumberLine(int first, int last) {
  const int gap = last < 10 ? 5 : 4;
  std::u16string line;
  for (int k = first; k <= last; ++k) {
    if (k > first) line += Spaces(gap);
    line += Spaces(1) + u"（" + FullWidthNumber(k) + u"）" + Spaces(1);
  }
  return line;
}

}  // namespace tavimo

#include "column/row_gaps.h"

#include "core/sheet_text.h"

namespace tavimo {

namespace {

bool IsLineBreak(char16_t c) {
  return c == u'\r' || c == u'\n';
}

bool EndsDivisionRow(std::u16string_view rows, Integer opKind) {
  if (rows.ends_with(u'┘')) return true;
  if (rows.ends_with(u'─')) return false;
  return opKind == kOpDivide;
}

}  // namespace

std::u16string WithRowGap(std::u16string_view rows, Integer opKind) {
  while (!rows.empty() && IsLineBreak(rows.back())) rows.remove_suffix(1);
  return std::u16string(rows) + LineBreaks(EndsDivisionRow(rows, opKind) ? 5 : 4);
}

void RepairHeaderGap(std::u16string& problemBox) {
  const auto marker = problemBox.find(u' ');
  const auto firstNumber = problemBox.find(kFullWidthOpenParen);
  // Without a marker, or with a "（" in front of it, the text is no header over rows, and cutting
  // at those positions would duplicate or lose text.
  if (marker == std::u16string::npos || firstNumber == std::u16string::npos) return;
  if (firstNumber <= marker || firstNumber - marker > 4) return;
  // The box is ProblemText followed by the row, so the header is the box's own beginning; the
  // repair only swaps the few characters between marker and row for the full gap.
  problemBox = problemBox.substr(0, marker) + LineBreaks(4) + problemBox.substr(firstNumber - 1);
}

}  // namespace tavimo

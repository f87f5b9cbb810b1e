/*
 * Strips any trailing CR or LF from complete rows, then appends five line breaks after a division
 * bracket or four after any other row.
 */
#include "column/row_gap.h"

#include "core/sheet_text.h"

namespace tavimo {

namespace {

bool IsLineBreak(char16_t c) {
  return c == u'\r' || c == u'\n';
}

bool EndsDivisionRow(std::u16string_view rows, Integer opKind) {
  if (rows.ends_with(u'┘')) return true;
  // Neither ending falls back to opKind.
  if (rows.ends_with(u'─')) return false;
  return opKind == kOpDivide;
}

}  // namespace

std::u16string WithRowGap(std::u16string_view rows, Integer opKind) {
  while (!rows.empty() && IsLineBreak(rows.back())) rows.remove_suffix(1);
  return std::u16string(rows) + LineBreaks(EndsDivisionRow(rows, opKind) ? 5 : 4);
}

}  // namespace tavimo

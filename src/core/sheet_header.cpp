/*
 * Writes the headers of the problem and answer sheets and finds the body after a header. TidyTitle
 * must run on a typed title before it goes into either header. SheetBody finds the header's end by
 * the first ASCII space, which must be the one after 氏名 or 解答.
 */
#include "core/sheet_header.h"

#include "core/sheet_text.h"

namespace tavimo {

std::u16string TidyTitle(SheetKind kind, std::u16string_view typed) {
  std::u16string title(typed);
  for (char16_t& c : title) {
    if (c == u' ') c = kIdeographicSpace;
    if (kind == SheetKind::Column && c == kFullWidthOpenParen) c = u'(';
    if (kind == SheetKind::Column && c == kFullWidthCloseParen) c = u')';
  }
  return title;
}

std::u16string ProblemHeader(SheetKind kind, std::u16string_view title) {
  if (kind == SheetKind::Normal) {
    return LineBreaks(3) + Spaces(3) + std::u16string(title) + Spaces(10) + u"氏名 " +
           LineBreaks(3);
  }
  return LineBreaks(1) + Spaces(2) + std::u16string(title) + Spaces(7) + u"氏名 " + LineBreaks(3);
}

std::u16string AnswerHeader(SheetKind kind, std::u16string_view title) {
  const int leadingBreaks = kind == SheetKind::Normal ? 3 : 1;
  return LineBreaks(leadingBreaks) + Spaces(3) + std::u16string(title) + u"　－解　答－ " +
         LineBreaks(3);
}

std::u16string_view SheetBody(std::u16string_view sheetText) {
  const auto space = sheetText.find(u' ');
  const std::int64_t p =
      space == std::u16string_view::npos ? 0 : static_cast<std::int64_t>(space) + 1;
  // p is one past the marking space, and the 6 units of three CR LF follow it. For example, with
  // the space at 20 in 50 units, p is 21 and the body is the last 50 − 21 − 6 = 23 units. With no
  // space, p is 0.
  return Trailing(sheetText, static_cast<std::int64_t>(sheetText.size()) - p - 6);
}

}  // namespace tavimo

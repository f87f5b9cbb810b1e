/*
 * Turns the layout tables' short notation into sheet text. Expand scans left to right: each
 * bracketed count becomes Spaces or a Repeat of '─', and every other character is copied. Lines
 * expands each line and joins the lines with kCrLf.
 */
#include "support/sheet_notation.h"

#include <stdexcept>

#include "core/sheet_text.h"

namespace tavimo::testing {

std::u16string Expand(std::u16string_view notation) {
  std::u16string text;
  std::size_t i = 0;
  while (i < notation.size()) {
    const char16_t open = notation[i];
    // Only '[' and '{' open a group. Any other character, or an opener with no closer after it, is
    // copied as it stands.
    const char16_t close = open == u'[' ? u']' : open == u'{' ? u'}' : u'\0';
    const auto end = close == u'\0' ? std::u16string_view::npos : notation.find(close, i);
    if (end == std::u16string_view::npos) {
      text += open;
      ++i;
      continue;
    }
    int count = 0;
    for (std::size_t k = i + 1; k < end; ++k) {
      // A non-digit inside a group throws. Empty brackets give a count of 0, so "[]" expands to
      // nothing and "[12]" to Spaces(12).
      if (notation[k] < u'0' || notation[k] > u'9') throw std::invalid_argument("bad count");
      count = count * 10 + (notation[k] - u'0');
    }
    text += open == u'[' ? Spaces(count) : Repeat(u'─', count);
    i = end + 1;
  }
  return text;
}

std::u16string Lines(const std::vector<std::u16string_view>& notations) {
  std::u16string text;
  bool first = true;
  for (std::u16string_view line : notations) {
    // The separator goes before every line except the first, so no CR LF follows the last line.
    if (!first) text += kCrLf;
    text += Expand(line);
    first = false;
  }
  return text;
}

}  // namespace tavimo::testing

/*
 * Parses a range box's text as one 16-bit number: blanks trimmed from both ends, one optional
 * sign, then only ASCII or full-width digits; any other character makes the reading Empty.
 */
#include "settings/box_number.h"

#include <cstdint>
#include <limits>

#include "core/sheet_text.h"

namespace tavimo {

namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == kIdeographicSpace || c == u'\t';
}

// The digit value of an ASCII or full-width digit, or -1.
int DigitOf(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'\uFF10' && c <= u'\uFF19') return c - u'\uFF10';
  return -1;
}

}  // namespace

BoxNumber ReadBoxNumber(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() &&
      (text.front() == u'-' || text.front() == u'\uFF0D' || text.front() == u'\u2212' ||
       text.front() == u'+' || text.front() == u'\uFF0B')) {
    // The three minus forms make the number negative; the two plus forms are just dropped.
    negative = text.front() != u'+' && text.front() != u'\uFF0B';
    text.remove_prefix(1);
  }
  // A bare sign, or nothing left after trimming, reads as Empty.
  if (text.empty()) return {};
  std::int64_t magnitude = 0;
  bool overflow = false;
  for (char16_t c : text) {
    const int digit = DigitOf(c);
    if (digit < 0) return {};
    magnitude = magnitude * 10 + digit;
    // Capping at 100000 keeps the running value small however long the text is; "9999999" stops
    // growing and reads OutOfRange.
    if (magnitude > 100000) overflow = true, magnitude = 100000;  // far beyond 16 bits
  }
  // The sign is applied before the range test, so "-40000" is OutOfRange too, and "-0" reads as 0.
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (overflow || value < std::numeric_limits<Integer>::min() ||
      value > std::numeric_limits<Integer>::max()) {
    return {BoxNumber::Reading::OutOfRange, 0};
  }
  return {BoxNumber::Reading::Number, static_cast<Integer>(value)};
}

}  // namespace tavimo

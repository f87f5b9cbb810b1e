/*
 * Tells whether a title or a name can be printed as typed, counting its code points over UTF-16
 * and scanning its units for control and bidi characters.
 */
#include "class_set/printed_text.h"

namespace tavimo {

namespace {

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

bool IsControlCharacter(char32_t c) {
  const bool c0OrDelOrC1 = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool embeddingOrOverride = c >= 0x202A && c <= 0x202E;
  const bool isolate = c >= 0x2066 && c <= 0x2069;
  return c0OrDelOrC1 || embeddingOrOverride || isolate;
}

std::size_t CharacterCount(std::u16string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A high surrogate followed by a low one counts once; a lone surrogate counts as one
    // character, so "a", a pair, then a lone 0xD800 gives 3.
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    ++count;
  }
  return count;
}

PrintedTextCheck CheckPrintedText(std::u16string_view text, std::size_t maxLength) {
  PrintedTextCheck check;
  check.length = CharacterCount(text);
  for (char16_t unit : text) {
    // Every control character lies in the Basic Multilingual Plane.
    if (IsControlCharacter(unit)) {
      check.fault = PrintedTextFault::ControlCharacter;
      check.character = unit;
      return check;
    }
  }
  if (check.length > maxLength) check.fault = PrintedTextFault::TooLong;
  return check;
}

}  // namespace tavimo

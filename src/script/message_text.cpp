#include "script/message_text.h"

#include <cstdio>

namespace tavimo {

namespace {

std::string Escape(const char* format, unsigned value) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, value);
  return escaped;
}

// The length of the UTF-8 sequence at the start of text, or 0 when it is none.
std::size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) {
    length = 2;
    code = lead & 0x1Fu;
  } else if ((lead >> 4) == 0xE) {
    length = 3;
    code = lead & 0x0Fu;
  } else if ((lead >> 3) == 0x1E) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next >> 6) != 0x2) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  constexpr char32_t kShortestFrom[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortestFrom[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return 0;
  }
  return length;
}

// U+202A to U+202E and U+2066 to U+2069, the marks that turn the rest of a line around on the
// screen, so that a message could seem to say what it does not; 0 for any other character.
char32_t TextDirectionMark(std::string_view character) {
  if (character.size() != 3 || static_cast<unsigned char>(character[0]) != 0xE2) return 0;
  const auto second = static_cast<unsigned char>(character[1]);
  const auto third = static_cast<unsigned char>(character[2]);
  const char32_t code = 0x2000 | static_cast<char32_t>((second & 0x3Fu) << 6) | (third & 0x3Fu);
  const bool mark = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
  return mark ? code : 0;
}

}  // namespace

std::string ShownInMessage(std::string_view text) {
  std::string shown;
  std::size_t characters = 0;
  while (!text.empty()) {
    if (characters == kQuotedCharacters) return shown + "…";
    ++characters;
    const std::size_t length = SequenceLength(text);
    const auto lead = static_cast<unsigned char>(text[0]);
    if (length == 0) {
      shown += Escape("\\x%02x", lead);
      text.remove_prefix(1);
      continue;
    }
    if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
      // U+0080 to U+009F: the C1 controls, which some terminals take as escape sequences.
      shown += Escape("\\u%04x", static_cast<unsigned char>(text[1]));
    } else if (const char32_t mark = TextDirectionMark(text.substr(0, length)); mark != 0) {
      shown += Escape("\\u%04x", static_cast<unsigned>(mark));
    } else if (lead == '\\') {
      shown += "\\\\";
    } else if (lead == '\n') {
      shown += "\\n";
    } else if (lead == '\r') {
      shown += "\\r";
    } else if (lead == '\t') {
      shown += "\\t";
    } else if (lead < 0x20 || lead == 0x7F) {
      shown += Escape("\\x%02x", lead);
    } else {
      shown.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace tavimo

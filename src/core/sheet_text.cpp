/*
 * Builds the pieces of the full-width, CR LF sheet text as UTF-16: full-width or plain digits,
 * runs of spaces and breaks, the breaks that pad a problem's block out to three lines, and clamped
 * cuts of typed text.
 */
#include "core/sheet_text.h"

#include <algorithm>

namespace tavimo {

std::u16string FullWidthNumber(std::int64_t value) {
  // The sign is dropped, so -12 gives １２ just as 12 does; each ASCII digit is then shifted onto
  // U+FF10, and '7' becomes U+FF17.
  const std::string decimal = std::to_string(value < 0 ? -value : value);
  std::u16string wide;
  wide.reserve(decimal.size());
  for (char digit : decimal) wide.push_back(static_cast<char16_t>(u'\uFF10' + (digit - '0')));
  return wide;
}

std::u16string DigitsOf(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

std::u16string Spaces(int count) {
  return Repeat(kIdeographicSpace, count);
}

std::u16string Repeat(char16_t character, int count) {
  return std::u16string(static_cast<std::size_t>(std::max(count, 0)), character);
}

std::u16string LineBreaks(int count) {
  std::u16string breaks;
  for (int i = 0; i < count; ++i) breaks += kCrLf;
  return breaks;
}

std::u16string BreaksAfterBlock(std::u16string_view block) {
  constexpr int kBlockLines = 3;
  int lines = 1;
  for (std::size_t at = block.find(kCrLf); at != std::u16string_view::npos;
       at = block.find(kCrLf, at + kCrLf.size())) {
    ++lines;
  }
  // A one-line block has no CR LF, so lines is 1 and three breaks follow; a block with a check
  // line has one CR LF, lines is 2, and two follow. Past four lines the count is negative and
  // LineBreaks adds nothing.
  return LineBreaks(kBlockLines - lines + 1);
}

bool EndsWithLineBreaks(std::u16string_view text, int count) {
  return text.ends_with(LineBreaks(count));
}

std::u16string_view Leading(std::u16string_view text, std::int64_t count) {
  return text.substr(0, static_cast<std::size_t>(std::clamp<std::int64_t>(
                            count, 0, static_cast<std::int64_t>(text.size()))));
}

std::u16string_view Trailing(std::u16string_view text, std::int64_t count) {
  const auto kept = static_cast<std::size_t>(
      std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(text.size())));
  return text.substr(text.size() - kept);
}

std::u16string Joined(std::initializer_list<std::u16string_view> parts) {
  std::u16string joined;
  for (std::u16string_view part : parts) joined.append(part);
  return joined;
}

}  // namespace tavimo

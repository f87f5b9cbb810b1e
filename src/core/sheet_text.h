#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavimo {

// Every sheet is plain full-width text with CR LF line ends, so that it lines up in a fixed-pitch
// Japanese face; these are its building blocks.
inline constexpr char16_t kIdeographicSpace = u'\u3000';
inline constexpr char16_t kFullWidthOpenParen = u'\uFF08';   // （
inline constexpr char16_t kFullWidthCloseParen = u'\uFF09';  // ）
inline constexpr std::u16string_view kCrLf = u"\r\n";

// The decimal digits of a non-negative value, each in its full-width form (０ .. ９).
std::u16string FullWidthNumber(std::int64_t value);

// The decimal digits of a value in half-width form (12, not １２): one number to the eye, as
// messages and a set's pages write numbers, where full-width digits stand apart like single ones.
std::u16string DigitsOf(std::int64_t value);

// k ideographic spaces.
std::u16string Spaces(int count);

// count copies of one character.
std::u16string Repeat(char16_t character, int count);

// count CR LF pairs.
std::u16string LineBreaks(int count);

// Every problem takes three lines of a sheet: its block (its line, and on an answer sheet maybe a
// check line) and the breaks after it, which make up the rest; a taken-back problem takes the
// whole block with it.
std::u16string BreaksAfterBlock(std::u16string_view block);

// Whether the text ends with count CR LF pairs.
bool EndsWithLineBreaks(std::u16string_view text, int count);

// The first count characters, clamped to the text, so that a cut computed from text the user
// typed can never reach outside it.
std::u16string_view Leading(std::u16string_view text, std::int64_t count);

// The last count characters, clamped likewise.
std::u16string_view Trailing(std::u16string_view text, std::int64_t count);

// The parts one after the other, as a message is put together from its words and numbers.
std::u16string Joined(std::initializer_list<std::u16string_view> parts);

}  // namespace tavimo

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavimo {

// How many characters of a script's text an error message quotes before it cuts the rest.
inline constexpr std::size_t kQuotedCharacters = 200;

// A script's text as an error message may show it on a terminal: control characters (C0, DEL,
// C1), the marks that turn a line around (U+202A..202E, U+2066..2069), backslashes and bytes that
// are no UTF-8 written as escapes (\n, \x1b, \u009b, \u202e, \\), so that nothing in a script
// can move the cursor, recolour the terminal or reorder the message; and cut after
// kQuotedCharacters characters with "…".
std::string ShownInMessage(std::string_view text);

}  // namespace tavimo

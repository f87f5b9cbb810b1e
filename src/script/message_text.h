#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavimo {

// How many characters of a script's text an error message quotes before it cuts the rest.
inline constexpr std::size_t kQuotedCharacters = 200;

// A script's text as an error message may show it on a terminal: control characters (C0, DEL,
// C1), backslashes and bytes that are no UTF-8 written as escapes (\n, \x1b, \u009b, \\), so that
// nothing in a script can move the cursor or recolour the terminal; and cut after
// kQuotedCharacters characters with "…".
std::string ShownInMessage(std::string_view text);

}  // namespace tavimo

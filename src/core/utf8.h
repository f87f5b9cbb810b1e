#pragma once

#include <string>
#include <string_view>

namespace tavimo {

// Conversions at the edges of the program: files, the command line and the page are UTF-8, the
// sheets UTF-16.
std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);

}  // namespace tavimo

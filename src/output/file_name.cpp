#include "output/file_name.h"

#include <algorithm>

#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {

namespace {

// File systems count a name in bytes: ext4 and most others take 255.
constexpr std::size_t kLongestNameBytes = 255;

bool IsSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == kIdeographicSpace;
}

// Folder separators, and what Windows file systems and FAT refuse.
bool IsRefused(char16_t c) {
  return c < 0x20 || c == 0x7f ||
         std::u16string_view(u"/\\:*?\"<>|").find(c) != std::u16string_view::npos;
}

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The longest start of the name whose UTF-8 takes at most bytes, never cutting a surrogate pair
// in two.
std::u16string_view FittedTo(std::u16string_view name, std::size_t bytes) {
  std::size_t used = 0;
  std::size_t end = 0;
  while (end < name.size()) {
    const bool pair = name[end] >= 0xD800 && name[end] <= 0xDBFF && end + 1 < name.size();
    const std::size_t length = pair ? 2 : 1;
    const std::size_t encoded = ToUtf8(name.substr(end, length)).size();
    if (used + encoded > bytes) break;
    used += encoded;
    end += length;
  }
  return name.substr(0, end);
}

}  // namespace

std::u16string FileNameFor(std::u16string_view title, std::u16string_view suffix,
                           std::u16string_view fallback) {
  std::u16string name(Trimmed(title));
  std::replace_if(name.begin(), name.end(), IsRefused, u'_');
  const auto firstShown = name.find_first_not_of(u'.');
  name.erase(0, firstShown == std::u16string::npos ? name.size() : firstShown);
  std::u16string_view fitted = Trimmed(FittedTo(name, kLongestNameBytes - ToUtf8(suffix).size()));
  if (fitted.empty()) fitted = fallback;
  return Joined({fitted, suffix});
}

}  // namespace tavimo

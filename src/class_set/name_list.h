#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavimo {

// A class list, one pupil a line: plain text, or CSV with the name in the first column (as a
// spreadsheet saves it). UTF-8, with or without a byte-order mark, CR LF or LF line ends.
enum class NameListFormat { Text, Csv };

// CSV for a file name ending in ".csv" (in any case), text otherwise.
NameListFormat NameListFormatOf(std::string_view fileName);

// A name beyond this is no pupil's name but a wrong column or a wrong file.
inline constexpr std::size_t kMaxNameLength = 50;

// The names in order, blank lines skipped and spaces (ASCII and full-width) trimmed, and a first
// row that is the heading of the column (「名前」, 「氏名」, "Name", …) left out; at most
// kMaxSheets of them and at least one. On failure, error says why (with the line) and names is
// empty.
struct NameList {
  std::vector<std::u16string> names;
  std::string error;
};

NameList ReadNameList(std::string_view bytes, NameListFormat format);

}  // namespace tavimo

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "class_set/printed_text.h"

namespace tavimo {

// A class register saved as CSV, a thousand pupils with every column, stays far below this; a
// larger file is not a list of names.
inline constexpr std::size_t kLargestNameList = 1 << 20;

// A class list, one pupil a line: plain text, or CSV with the name in the first column (as a
// spreadsheet saves it). UTF-8, with or without a byte-order mark, CR LF or LF line ends.
enum class NameListFormat { Text, Csv };

// CSV for a file name ending in ".csv" (in any case), text otherwise.
NameListFormat NameListFormatOf(std::string_view fileName);

// Why a list gives no names, for a message in the user's words.
enum class NameListFault {
  None,
  NotUtf8,           // a byte on line is no UTF-8
  UnclosedQuote,     // a quote on line opens a name and never closes
  NameOverLines,     // the name on line runs over several lines
  NameTooLong,       // the name on line is longer than kMaxNameLength characters
  ControlCharacter,  // the name on line holds a control character (IsControlCharacter)
  TooManyNames,      // more than kMaxSheets names
  NoNames,
};

// The names in order, blank lines skipped and spaces (ASCII and full-width) trimmed, and a first
// row that is the heading of the column (「名前」, 「氏名」, "Name", …) left out; at most
// kMaxSheets of them and at least one. On failure, fault says why and line where, and names is
// empty.
struct NameList {
  std::vector<std::u16string> names;
  NameListFault fault = NameListFault::None;
  int line = 0;
};

NameList ReadNameList(std::string_view bytes, NameListFormat format);

}  // namespace tavimo

#include "class_set/name_list.h"

#include <algorithm>
#include <optional>

#include "class_set/sheet_code.h"
#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line of text, or one record of CSV, which a quoted field may carry over several lines.
struct Entry {
  std::string_view firstField;
  std::string unquoted;  // the first field of a quoted CSV record, its "" made one "
  bool quoted = false;
  int line = 0;

  std::string_view Name() const { return quoted ? std::string_view(unquoted) : firstField; }
};

// The length of the UTF-8 sequence at the start of bytes, or 0 when it is none: a stray
// continuation byte, a cut or overlong sequence, a surrogate or a code beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return 0;
    code = code << 6 | (byte(i) & 0x3Fu);
  }
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The line of the first byte that is not UTF-8, if any.
std::optional<int> LineNotUtf8(std::string_view bytes) {
  int line = 1;
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length == 0) return line;
    if (bytes.front() == '\n') ++line;
    bytes.remove_prefix(length);
  }
  return std::nullopt;
}

std::vector<Entry> SplitLines(std::string_view text) {
  std::vector<Entry> entries;
  int line = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view content = text.substr(0, end);
    if (content.ends_with('\r')) content.remove_suffix(1);
    entries.push_back({content, {}, false, ++line});
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return entries;
}

// Reads one CSV record from the front of text and leaves text after its line end. A quoted field
// runs to its closing quote, over commas and line ends, with "" for a quote inside it.
std::optional<Entry> ReadCsvRecord(std::string_view& text, int& line) {
  Entry entry;
  entry.line = ++line;
  bool firstField = true;
  while (true) {
    if (!text.empty() && text.front() == '"') {
      std::string value;
      std::size_t i = 1;
      while (true) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            value += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (text[i] == '\n') ++line;
        value += text[i++];
      }
      // Anything between the closing quote and the comma belongs to the field, as spreadsheets
      // read it.
      const std::size_t rest = std::min(text.find_first_of(",\n", i), text.size());
      value += text.substr(i, rest - i);
      if (firstField) {
        entry.quoted = true;
        entry.unquoted = std::move(value);
      }
      text.remove_prefix(rest);
    } else {
      const std::size_t end = std::min(text.find_first_of(",\n"), text.size());
      if (firstField) entry.firstField = text.substr(0, end);
      text.remove_prefix(end);
    }
    firstField = false;
    if (text.empty()) break;
    const char separator = text.front();
    text.remove_prefix(1);
    if (separator == '\n') break;
  }
  // A CR before the line end closes the record, not the name.
  if (!entry.quoted && entry.firstField.ends_with('\r')) entry.firstField.remove_suffix(1);
  if (entry.quoted && entry.unquoted.ends_with('\r')) entry.unquoted.pop_back();
  return entry;
}

std::optional<std::vector<Entry>> SplitCsvRecords(std::string_view text, int& unclosedLine) {
  std::vector<Entry> entries;
  int line = 0;
  while (!text.empty()) {
    const int start = line + 1;
    std::optional<Entry> entry = ReadCsvRecord(text, line);
    if (!entry) {
      unclosedLine = start;
      return std::nullopt;
    }
    entries.push_back(std::move(*entry));
  }
  return entries;
}

bool IsSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\u3000';
}

std::u16string Trimmed(std::u16string name) {
  const auto first = std::find_if_not(name.begin(), name.end(), IsSpace);
  name.erase(name.begin(), first);
  while (!name.empty() && IsSpace(name.back())) name.pop_back();
  return name;
}

// A list saved from a class register often starts with the heading of its name column, which is
// no pupil: in Japanese, in English, in full-width letters, with a colon after it.
bool IsNameHeading(std::u16string name) {
  for (char16_t& c : name) {
    if (c >= u'\uFF01' && c <= u'\uFF5E') c = static_cast<char16_t>(c - 0xFEE0);
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  while (!name.empty() && (name.back() == u':' || IsSpace(name.back()))) name.pop_back();
  static constexpr std::u16string_view kHeadings[] = {
      u"名前",   u"なまえ",    u"ナマエ",  u"お名前",       u"おなまえ", u"氏名",
      u"しめい", u"児童名",    u"生徒名",  u"児童氏名",     u"生徒氏名", u"name",
      u"names",  u"full name", u"student", u"student name", u"pupil",    u"pupil name"};
  return std::find(std::begin(kHeadings), std::end(kHeadings), std::u16string_view(name)) !=
         std::end(kHeadings);
}

}  // namespace

NameListFormat NameListFormatOf(std::string_view fileName) {
  if (fileName.size() < 4) return NameListFormat::Text;
  std::string extension(fileName.substr(fileName.size() - 4));
  std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return extension == ".csv" ? NameListFormat::Csv : NameListFormat::Text;
}

NameList ReadNameList(std::string_view bytes, NameListFormat format) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (const auto line = LineNotUtf8(bytes)) {
    return {{}, NameListFault::NotUtf8, *line};
  }
  std::vector<Entry> entries;
  if (format == NameListFormat::Csv) {
    int unclosedLine = 0;
    auto records = SplitCsvRecords(bytes, unclosedLine);
    if (!records) {
      return {{}, NameListFault::UnclosedQuote, unclosedLine};
    }
    entries = std::move(*records);
  } else {
    entries = SplitLines(bytes);
  }
  NameList list;
  bool headingSeen = false;
  for (const Entry& entry : entries) {
    std::u16string name = Trimmed(FromUtf8(entry.Name()));
    if (name.empty()) continue;
    if (list.names.empty() && !headingSeen && IsNameHeading(name)) {
      headingSeen = true;
      continue;
    }
    if (name.find_first_of(u"\r\n") != std::u16string::npos) {
      return {{}, NameListFault::NameOverLines, entry.line};
    }
    const PrintedTextCheck check = CheckPrintedText(name, kMaxNameLength);
    if (check.fault == PrintedTextFault::ControlCharacter) {
      return {{}, NameListFault::ControlCharacter, entry.line};
    }
    if (check.fault == PrintedTextFault::TooLong) {
      return {{}, NameListFault::NameTooLong, entry.line};
    }
    if (list.names.size() == static_cast<std::size_t>(kMaxSheets)) {
      return {{}, NameListFault::TooManyNames, entry.line};
    }
    list.names.push_back(std::move(name));
  }
  if (list.names.empty()) return {{}, NameListFault::NoNames, 0};
  return list;
}

}  // namespace tavimo

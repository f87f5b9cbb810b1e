#include "script/script_reader.h"

#include <ios>
#include <istream>
#include <string_view>

namespace tavimo {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ScriptReader::Read ScriptReader::Next(std::string& line) {
  line.clear();
  std::streambuf* buffer = script_.rdbuf();
  if (buffer == nullptr || script_.bad()) return Read::Unreadable;
  const bool first = number_ == 0;
  bool readAny = false;
  // Byte by byte from the stream's own buffer, so that no more than the limit is ever held.
  try {
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
      readAny = true;
      if (c == '\n') break;
      if (line.size() == kLongestScriptLine) {
        ++number_;
        return Read::TooLong;
      }
      line.push_back(static_cast<char>(c));
      if (first && line.size() == kByteOrderMark.size() && line == kByteOrderMark &&
          !byteOrderMarkSeen_) {
        byteOrderMarkSeen_ = true;
        line.clear();
      }
    }
  } catch (const std::ios_base::failure&) {
    // A file stream throws when the file cannot be read, a folder among them.
    script_.setstate(std::ios::badbit);
    return Read::Unreadable;
  }
  if (!readAny) return Read::End;
  ++number_;
  return Read::Line;
}

}  // namespace tavimo

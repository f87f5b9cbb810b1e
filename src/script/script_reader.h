#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace tavimo {

// The longest line a script may have: a whole sheet typed into a box fits many times over, and a
// file without line ends (/dev/zero, a picture given by mistake) is refused after this much
// instead of filling the memory.
inline constexpr std::size_t kLongestScriptLine = std::size_t{1} << 20;

// Reads a script line by line, holding one line at a time. A UTF-8 byte-order mark before the
// first line, as some editors write, is not part of it.
class ScriptReader {
 public:
  enum class Read { Line, End, TooLong, Unreadable };

  explicit ScriptReader(std::istream& script) : script_(script) {}

  // The next line, without its line end; TooLong as soon as a line passes kLongestScriptLine,
  // Unreadable when the script cannot be read (a folder, a device that fails).
  Read Next(std::string& line);
  // The number of the line read last, from 1.
  long LineNumber() const { return number_; }

 private:
  std::istream& script_;
  long number_ = 0;
  bool byteOrderMarkSeen_ = false;
};

}  // namespace tavimo

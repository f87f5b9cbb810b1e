/*
 * Feeds scripts through ScriptReader. ReadAll calls Next until it returns something other than
 * Line, then records that result and LineNumber. The table covers lines with and without a final
 * line end, a CR left in the line for the parser, a byte-order mark skipped only before the first
 * line, and the kLongestScriptLine limit counted per line. FailingSource shows that a stream that
 * fails ends as Unreadable, not End, after the lines already read.
 */
#include "script/script_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace tavimo {
namespace {

using Read = ScriptReader::Read;

// Every line, then how reading ended (End, TooLong or Unreadable) and the number of that line.
struct Reading {
  std::vector<std::string> lines;
  Read end = Read::End;
  long lastNumber = 0;
};

Reading ReadAll(std::istream& script) {
  ScriptReader reader(script);
  Reading reading;
  std::string line;
  Read read;
  while ((read = reader.Next(line)) == Read::Line) reading.lines.push_back(line);
  reading.end = read;
  // LineNumber is taken after the last Next. On TooLong it is therefore the line that was too
  // long: 2 in the case where the second line is over the limit.
  reading.lastNumber = reader.LineNumber();
  return reading;
}

// A run of count copies of c, used to build lines right at and just past the limit.
std::string Bytes(std::size_t count, char c = 'x') {
  return std::string(count, c);
}

TEST(ScriptReader, ReadsLinesUpToTheLimit) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> lines;
    Read end;
    long lastNumber;
  };
  // Prepended by the cases. Only its first occurrence at the very start is dropped; any later copy
  // stays part of the line.
  const std::string mark = "\xEF\xBB\xBF";
  const Case cases[] = {
      {"nominal: lines with and without a last line end",
       "dump\n\nclick A.B",
       {"dump", "", "click A.B"},
       Read::End,
       3},
      {"nominal: nothing at all", "", {}, Read::End, 0},
      {"nominal: CR LF is left to the parser", "dump\r\n", {"dump\r"}, Read::End, 1},
      {"nominal: a byte-order mark before the first line is skipped",
       mark + "dump\n",
       {"dump"},
       Read::End,
       1},
      {"nominal: a script of only the mark", mark, {""}, Read::End, 1},
      {"robustness: the mark is skipped once, at the start only",
       mark + mark + "x\n" + mark + "y",
       {mark + "x", mark + "y"},
       Read::End,
       2},
      {"nominal: a line of exactly the limit",
       Bytes(kLongestScriptLine) + "\ndump",
       {Bytes(kLongestScriptLine), "dump"},
       Read::End,
       2},
      {"robustness: one byte more is too long, on the line it is on",
       "dump\n" + Bytes(kLongestScriptLine + 1) + "\ndump",
       {"dump"},
       Read::TooLong,
       2},
      {"robustness: no line end at all", Bytes(3 * kLongestScriptLine), {}, Read::TooLong, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream script(c.script);
    const Reading reading = ReadAll(script);
    EXPECT_EQ(reading.lines, c.lines);
    EXPECT_EQ(reading.end, c.end);
    EXPECT_EQ(reading.lastNumber, c.lastNumber);
  }
}

// A source that fails after its first line, as a disk or a folder opened as a file does.
class FailingSource : public std::streambuf {
 protected:
  // The first call hands out "dump\n"; every later call throws. std::istream turns an exception
  // from its buffer into a stream error, which the reader must report as Unreadable.
  int_type underflow() override {
    if (given_) throw std::ios_base::failure("cannot read");
    given_ = true;
    // The get area covers the five characters of "dump\n", not the terminating NUL in line_[5].
    setg(line_, line_, line_ + 5);
    return traits_type::to_int_type(line_[0]);
  }

 private:
  // Six chars so that the five-character literal and its NUL fit.
  char line_[6] = "dump\n";
  bool given_ = false;
};

TEST(ScriptReader, ASourceThatFailsIsUnreadableNotEnded) {
  FailingSource source;
  std::istream script(&source);
  const Reading reading = ReadAll(script);
  // The line delivered before the failure is still returned.
  EXPECT_EQ(reading.lines, std::vector<std::string>{"dump"});
  EXPECT_EQ(reading.end, Read::Unreadable);
}

}  // namespace
}  // namespace tavimo

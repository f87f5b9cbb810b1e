/*
 * Checks ShownInMessage against a table. Printable text, Japanese and ordinary punctuation pass
 * unchanged. Line ends, tabs, DEL, NUL, C1 controls and the marks that turn a line around become
 * backslash escapes, and a backslash is doubled. Bytes that are not UTF-8 are escaped one by one,
 * and text past kQuotedCharacters characters is cut and ends in "…". Each case runs under its name
 * through SCOPED_TRACE.
 */
#include "script/message_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tavimo {
namespace {

TEST(ShownInMessage, EscapesWhatATerminalWouldActOnAndCutsLongTexts) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  // One string serves as both input and expectation, so the case checks that Japanese passes
  // through unchanged.
  const std::string japanese = "宿題";
  const Case cases[] = {
      {"nominal: plain text stays", "Tavimo.Command12", "Tavimo.Command12"},
      {"nominal: Japanese stays", japanese, japanese},
      {"robustness: an escape sequence", "\x1b[31mred", "\\x1b[31mred"},
      {"robustness: line ends and tabs", "a\r\nb\tc", "a\\r\\nb\\tc"},
      {"robustness: DEL and NUL", std::string("a\x7f\0b", 4), "a\\x7f\\x00b"},
      {"robustness: a C1 control (CSI)",
       "\xc2\x9b"
       "2J",
       "\\u009b2J"},
      {"robustness: a backslash is told apart from an escape", "\\x1b", "\\\\x1b"},
      {"robustness: marks that turn the line around",
       "abc\xe2\x80\xae"
       "fdp.exe\xe2\x81\xa6",
       "abc\\u202efdp.exe\\u2066"},
      {"nominal: other punctuation of that block stays", "\xe2\x80\xa6\xe2\x80\x94",
       "\xe2\x80\xa6\xe2\x80\x94"},
      {"robustness: bytes that are no UTF-8", "\xff\xc0\xb5", "\\xff\\xc0\\xb5"},
      {"robustness: a cut sequence at the end", "a\xe5\xae", "a\\xe5\\xae"},
      {"nominal: exactly as many characters as are quoted", std::string(kQuotedCharacters, 'x'),
       std::string(kQuotedCharacters, 'x')},
      {"robustness: one more is cut", std::string(kQuotedCharacters + 1, 'x'),
       std::string(kQuotedCharacters, 'x') + "…"},
      {"robustness: characters are counted, not bytes",
       [] {
         std::string text;
         // This runs kQuotedCharacters + 1 times, one character over the limit. Each "題" takes
         // three UTF-8 bytes, so a cut made by bytes would land far earlier and could split a
         // character.
         for (std::size_t i = 0; i <= kQuotedCharacters; ++i) text += "題";
         return text;
       }(),
       [] {
         std::string text;
         // The result keeps exactly kQuotedCharacters of them, then the ellipsis.
         for (std::size_t i = 0; i < kQuotedCharacters; ++i) text += "題";
         return text + "…";
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownInMessage(c.text), c.shown);
  }
}

}  // namespace
}  // namespace tavimo

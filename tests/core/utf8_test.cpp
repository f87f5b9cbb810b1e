/*
 * Checks UTF-8 conversion in both directions. UTF-16 sheet text must survive a round trip through
 * ToUtf8 and FromUtf8. FromUtf8 must put one U+FFFD for every byte of a sequence it refuses, or of
 * a truncated one, rather than one per sequence.
 */
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tavimo {
namespace {

TEST(Utf8, RoundTripsSheetTextAndReplacesBrokenBytes) {
  const std::u16string sheet = u"\r\n　　宿　題　　　　　　　氏名 （１）─┌│┘×÷";
  EXPECT_EQ(FromUtf8(ToUtf8(sheet)), sheet);
  // A lone bad byte becomes a single replacement character, and the bytes around it still decode
  // as usual.
  EXPECT_EQ(FromUtf8("a\xFF"
                     "b"),
            u"a\uFFFDb");
  EXPECT_EQ(FromUtf8("\xE3\x80"), u"\uFFFD\uFFFD");  // truncated sequence
}

TEST(Utf8, StandsEachByteOfABrokenSequenceAsAReplacementCharacter) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::u16string_view text;
  };
  // Each refused case expects as many U+FFFD as its rejected sequence has bytes. Overlong,
  // surrogate and out-of-range forms are therefore replaced byte by byte, while the nominal case
  // reads the shortest forms of each length.
  const Case cases[] = {
      {"nominal: the shortest forms of each length read", "5\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80",
       u"5\u0080\u0800\U00010000"},
      {"robustness: overlong digits are no number", "\xC0\xB5\xC0\xB0",
       u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"robustness: an overlong three-byte form", "\xE0\x80\xB5", u"\uFFFD\uFFFD\uFFFD"},
      {"robustness: an overlong four-byte form", "\xF0\x80\x80\xB5", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"robustness: a surrogate is no character", "a\xED\xA0\x80z", u"a\uFFFD\uFFFD\uFFFDz"},
      {"robustness: beyond Unicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds the case name to any failure, since every case reports from the same line.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FromUtf8(c.bytes), c.text);
  }
}

}  // namespace
}  // namespace tavimo

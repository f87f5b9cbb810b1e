#include "core/sheet_text.h"

#include <gtest/gtest.h>

namespace tavimo {
namespace {

TEST(FullWidthNumber, WritesEachDigitInItsFullWidthForm) {
  EXPECT_EQ(FullWidthNumber(0), u"０");
  EXPECT_EQ(FullWidthNumber(10), u"１０");
  EXPECT_EQ(FullWidthNumber(99980001), u"９９９８０００１");
}

TEST(Utf8, RoundTripsSheetTextAndReplacesBrokenBytes) {
  const std::u16string sheet = u"\r\n　　宿　題　　　　　　　氏名 （１）─┌│┘×÷";
  EXPECT_EQ(FromUtf8(ToUtf8(sheet)), sheet);
  EXPECT_EQ(FromUtf8("a\xFF"
                     "b"),
            u"a\uFFFDb");
  EXPECT_EQ(FromUtf8("\xE3\x80"), u"\uFFFD\uFFFD");  // truncated sequence
}

TEST(LeadingAndTrailing, ClampCountsOutsideTheText) {
  EXPECT_EQ(Leading(u"abc", -4), u"");
  EXPECT_EQ(Leading(u"abc", 9), u"abc");
  EXPECT_EQ(Trailing(u"abc", -1), u"");
  EXPECT_EQ(Trailing(u"abc", 2), u"bc");
}

}  // namespace
}  // namespace tavimo

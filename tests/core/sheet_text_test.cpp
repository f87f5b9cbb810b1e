/*
 * Checks the sheet text helpers. FullWidthNumber writes each digit of a number in its full-width
 * form. Leading and Trailing clamp a negative count to empty text and a count past the length to
 * the whole text.
 */
#include "core/sheet_text.h"

#include <gtest/gtest.h>

namespace tavimo {
namespace {

TEST(FullWidthNumber, WritesEachDigitInItsFullWidthForm) {
  EXPECT_EQ(FullWidthNumber(0), u"０");
  EXPECT_EQ(FullWidthNumber(10), u"１０");
  EXPECT_EQ(FullWidthNumber(99980001), u"９９９８０００１");
}

TEST(LeadingAndTrailing, ClampCountsOutsideTheText) {
  EXPECT_EQ(Leading(u"abc", -4), u"");
  EXPECT_EQ(Leading(u"abc", 9), u"abc");
  EXPECT_EQ(Trailing(u"abc", -1), u"");
  EXPECT_EQ(Trailing(u"abc", 2), u"bc");
}

}  // namespace
}  // namespace tavimo

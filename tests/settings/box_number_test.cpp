/*
 * Checks ReadBoxNumber on UTF-16 box text. ASCII or full-width digits and signs, mixed widths, a
 * plus sign, leading zeros and surrounding ASCII or ideographic spaces read as Number. Empty text,
 * spaces only, letters, decimals, a lone sign, trailing letters, inner spaces and control
 * characters read as Empty. Values past 32767 or below -32768 read as OutOfRange. The value is
 * checked only for Number.
 */
#include "settings/box_number.h"

#include <gtest/gtest.h>

#include <string>

namespace tavimo {
namespace {

// One table row: the typed text, the expected reading and, for Number only, the expected value.
struct BoxCase {
  const char* name;
  std::u16string text;
  BoxNumber::Reading reading;
  Integer value;
};

using R = BoxNumber::Reading;

TEST(ReadBoxNumberTable, ReadsWhatTheUserTyped) {
  // The limits 32767 and -32768 are paired with one past each; "huge" has 5000 digits, far beyond
  // any integer type, and must still read as OutOfRange.
  const BoxCase cases[] = {BoxCase{"ascii", u"9999", R::Number, 9999},
                           BoxCase{"full_width", u"１０", R::Number, 10},
                           BoxCase{"mixed_widths", u"1０", R::Number, 10},
                           BoxCase{"negative", u"-3", R::Number, -3},
                           BoxCase{"full_width_minus", u"－３", R::Number, -3},
                           BoxCase{"plus_sign", u"+7", R::Number, 7},
                           BoxCase{"surrounding_spaces", u" 12　", R::Number, 12},
                           BoxCase{"leading_zeros", u"00012", R::Number, 12},
                           BoxCase{"largest_16_bit", u"32767", R::Number, 32767},
                           BoxCase{"smallest_16_bit", u"-32768", R::Number, -32768},
                           BoxCase{"empty", u"", R::Empty, 0},
                           BoxCase{"spaces_only", u"  ", R::Empty, 0},
                           BoxCase{"letters", u"abc", R::Empty, 0},
                           BoxCase{"decimal", u"1.5", R::Empty, 0},
                           BoxCase{"sign_alone", u"-", R::Empty, 0},
                           BoxCase{"digits_then_letters", u"12a", R::Empty, 0},
                           BoxCase{"inner_space", u"1 2", R::Empty, 0},
                           BoxCase{"control_character", u"\x01", R::Empty, 0},
                           BoxCase{"too_large", u"32768", R::OutOfRange, 0},
                           BoxCase{"too_small", u"-32769", R::OutOfRange, 0},
                           BoxCase{"huge", std::u16string(5000, u'9'), R::OutOfRange, 0}};
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxNumber number = ReadBoxNumber(c.text);
    EXPECT_EQ(number.reading, c.reading);
    // value is compared only here, because Empty and OutOfRange readings carry no meaningful
    // value.
    if (c.reading == BoxNumber::Reading::Number) {
      EXPECT_EQ(number.value, c.value);
    }
  }
}

}  // namespace
}  // namespace tavimo

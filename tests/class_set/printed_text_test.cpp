/*
 * Tests CheckPrintedText, which refuses text that a printed page would not show as typed, and the
 * title length limit. Each check reports the fault, the length in characters with a surrogate pair
 * counted once, and for a control the character found. The second test places a title of
 * kMaxTitleLength characters in an answer-page heading on a B5 frame and requires it to keep a
 * size of at least 9.5 points.
 */
#include "class_set/printed_text.h"

#include <gtest/gtest.h>

#include <string>

#include "class_set/set_page_frame.h"
#include "class_set/sheet_heading.h"
#include "core/sheet_text.h"

namespace tavimo {
namespace {

// Length is reported even when the text passes; character is the offending code point for a
// control fault and 0 when there is none.
struct TextCase {
  const char* name;
  std::u16string text;
  std::size_t maxLength;
  PrintedTextFault fault;
  std::size_t length;
  char32_t character;
};

TEST(ClassSetPrintedText, IsRefusedForWhatNoPageShows) {
  // Zero-width, ideographic and no-break spaces and the line separator pass, while direction
  // overrides and isolates are refused like other controls.
  const TextCase cases[] = {
      TextCase{"nominal_japanese_title", u"たし算　ドリル", 30, PrintedTextFault::None, 7, 0},
      TextCase{"edge_at_the_limit", u"あいう", 3, PrintedTextFault::None, 3, 0},
      TextCase{"robustness_one_beyond_the_limit", u"あいうえ", 3, PrintedTextFault::TooLong, 4, 0},
      // Characters outside the Basic Multilingual Plane count once, as a person counts them.
      TextCase{"edge_surrogate_pairs_count_once", u"𠮷𠮷𠮷", 3, PrintedTextFault::None, 3, 0},
      TextCase{"robustness_escape", u"a\u001b[2Jb", 30, PrintedTextFault::ControlCharacter, 6,
               0x1B},
      TextCase{"robustness_nul", std::u16string(u"a\0b", 3), 30, PrintedTextFault::ControlCharacter,
               3, 0},
      TextCase{"robustness_delete", u"a\u007f", 30, PrintedTextFault::ControlCharacter, 2, 0x7F},
      TextCase{"robustness_c1", u"a\u0085", 30, PrintedTextFault::ControlCharacter, 2, 0x85},
      TextCase{"robustness_right_to_left_override", u"abc\u202e", 30,
               PrintedTextFault::ControlCharacter, 4, 0x202E},
      TextCase{"robustness_isolate", u"\u2066x\u2069", 30, PrintedTextFault::ControlCharacter, 3,
               0x2066},
      TextCase{"nominal_marks_that_are_no_controls", u"\u200b\u3000\u00a0\u2028", 30,
               PrintedTextFault::None, 4, 0},
      // A control character is said first: it is the fault a shorter text still has.
      TextCase{"robustness_long_and_with_a_control", u"abcd\u0007", 3,
               PrintedTextFault::ControlCharacter, 5, 0x07}};
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PrintedTextCheck check = CheckPrintedText(c.text, c.maxLength);
    EXPECT_EQ(check.fault, c.fault);
    EXPECT_EQ(check.length, c.length);
    EXPECT_EQ(check.character, c.character);
  }
}

// Every character a full em, as the fixed-pitch face sets Japanese text.
class EmWidths final : public TextWidths {
 public:
  // Gives each UTF-16 unit one em at the asked size and ignores the font argument.
  double Width(std::u16string_view text, std::u16string_view, double points) override {
    return static_cast<double>(text.size()) * points;
  }
};

TEST(ClassSetTitleLimit, TheLongestTitleOfAnAnswerPageStandsReadableOnB5) {
  EmWidths widths;
  Page page;
  // A frame 515.9 by 728.5 points, the B5 page the test is named for.
  const SetPageFrame b5 = SetPageFrameOf({515.9, 728.5, 0, 0, 0, 0});
  const std::u16string title(kMaxTitleLength, u'漢');
  PlaceSheetHeading({title, u"", "ABCD-EFGH-JKLM-NP", 15, true}, b5, widths, page);
  bool found = false;
  // The heading places other texts too, so the title is found by comparing text.
  for (const PageText& text : page.texts) {
    if (text.text != title) continue;
    found = true;
    // The heading may shrink a long title to fit the line, but not below 9.5 points.
    EXPECT_GE(text.points, 9.5);
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace tavimo

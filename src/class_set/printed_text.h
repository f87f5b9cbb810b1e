#pragma once

#include <cstddef>
#include <string_view>

namespace tavimo {

// A title is printed on one line above the sheet, beside the score box, and set smaller rather
// than run into it; this many characters, full-width ones and the answer page's mark after them,
// still stand at a readable size on B5.
inline constexpr std::size_t kMaxTitleLength = 30;

// A name beyond this is no pupil's name but a wrong column or a wrong file.
inline constexpr std::size_t kMaxNameLength = 50;

// Why a title or a name cannot be printed as typed.
enum class PrintedTextFault {
  None,
  TooLong,           // length characters, more than the limit
  ControlCharacter,  // character is a control: C0, DEL, C1, or one that reorders text (bidi)
};

struct PrintedTextCheck {
  PrintedTextFault fault = PrintedTextFault::None;
  std::size_t length = 0;  // in characters as a person counts them (code points)
  char32_t character = 0;  // the first control character, when that is the fault
};

// Characters that the printed page cannot show for what they are: controls, and the marks that
// would turn the line around on the screen while the page prints it as stored.
bool IsControlCharacter(char32_t character);

// The number of characters (code points) of text; a surrogate pair is one.
std::size_t CharacterCount(std::u16string_view text);

// Checks a title or a name against its limit: a control character first, then the length.
PrintedTextCheck CheckPrintedText(std::u16string_view text, std::size_t maxLength);

}  // namespace tavimo

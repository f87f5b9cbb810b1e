/*
 * Builds a problem's printed number by wrapping its full-width digits in full-width parentheses.
 */
#include "class_set/set_numbers.h"

#include "core/sheet_text.h"

namespace tavimo {

std::u16string ProblemNumber(int number) {
  std::u16string text(1, kFullWidthOpenParen);
  text += FullWidthNumber(number);
  text += kFullWidthCloseParen;
  return text;
}

}  // namespace tavimo

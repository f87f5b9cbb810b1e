#include "core/cut_last_problem.h"

#include "core/sheet_text.h"

namespace tavimo {

std::u16string CutLastProblem(std::u16string_view text) {
  const auto paren = text.rfind(kFullWidthOpenParen);
  if (paren == std::u16string_view::npos) return std::u16string(text);
  // The index is signed, so a paren near the start gives a negative count instead of wrapping.
  const auto position = static_cast<std::int64_t>(paren) + 1;
  // Taking paren + 1 - 4 characters, that is paren - 3, ends the text just before the three spaces
  // in front of the paren.
  return std::u16string(Leading(text, position - 4));
}

}  // namespace tavimo

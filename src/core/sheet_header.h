#pragma once

#include <string>
#include <string_view>

#include "core/sheet_kind.h"

namespace tavimo {

// The title as it goes into a header: no ASCII space (the header's end marker must stay the first
// one) and, on column sheets, no full-width parenthesis (the first "（" must be problem 1's).
std::u16string TidyTitle(SheetKind kind, std::u16string_view typed);

// The headers in front of every non-empty sheet text. Each ends with the ASCII space that marks its
// end and three CR LF.
std::u16string ProblemHeader(SheetKind kind, std::u16string_view title);
std::u16string AnswerHeader(SheetKind kind, std::u16string_view title);

// The sheet body: everything after the header, found from the first ASCII space. Text that lost
// its marker yields what the positions give, clamped to the text.
std::u16string_view SheetBody(std::u16string_view sheetText);

}  // namespace tavimo

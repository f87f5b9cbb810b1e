#pragma once

#include <string>
#include <string_view>

#include "core/worksheet_state.h"

namespace tavimo {

// The column sheet's part of applying the settings.

// A column sheet keeps whole rows only: the shown problem box is saved at the current count, and
// a last row of one or two problems leaves ProblemText, ProblemCount and the answer lines.
void KeepWholeRows(WorksheetState& state, std::u16string_view problemBoxText);

// The problem body before it gets its new header: whatever is left of an old header in front of
// the first row (a text whose end marker the header-gap repair took away) is dropped, and the
// body starts with CR LF and the cell in front of the first "（". A body without "（", or one that
// starts with it, stays as it is.
std::u16string TidyColumnBody(std::u16string_view body);

// Gives ProblemText back the gap after its last complete row (five CR LF after a division row,
// four after the rule line of any other), once rows exist (ProblemCount above 2). The gap is set,
// not added to, so repeated applies leave the same text; oldOperation, the operation in force
// before this apply, decides only when the text ends in something the user typed.
void RestoreRowGap(WorksheetState& state, Integer oldOperation);

}  // namespace tavimo

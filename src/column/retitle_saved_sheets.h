#pragma once

#include <string_view>

#include "core/worksheet_state.h"

namespace tavimo {

// Back returns to the problem box as it was saved before each problem. After a new title has been
// applied, those saved boxes get it too, so that back never brings an old title back onto the
// problem sheet while the answer sheet shows the new one.
void RetitleSavedSheets(WorksheetState& state, std::u16string_view title);

}  // namespace tavimo

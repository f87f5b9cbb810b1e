#pragma once

#include <vector>

#include "core/sheet_header.h"
#include "ui/control.h"
#include "ui/form.h"

namespace tavimo {

// The controls and menu items of the main window of a sheet kind, as designed.
std::vector<Control> MainWindowControls(SheetKind kind);

inline constexpr TwipSize kMainWindowClientSize{15120, 10650};
// Load gives the main window this outer height, whatever its frame.
inline constexpr int kMainWindowOuterHeight = 11460;

}  // namespace tavimo

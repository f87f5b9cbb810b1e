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
// The designed sheets show about 40 lines; a whole sheet takes up to 47 (a column sheet of
// divisions) in the faces that stand in for the designed ones.
inline constexpr int kMainWindowSheetRoom = 1500;

}  // namespace tavimo

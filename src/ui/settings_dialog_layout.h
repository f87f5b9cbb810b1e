#pragma once

#include <vector>

#include "core/sheet_header.h"
#include "ui/control.h"
#include "ui/form.h"

namespace tavimo {

// The controls of the settings dialog of a sheet kind, as designed.
std::vector<Control> SettingsDialogControls(SheetKind kind);

TwipSize SettingsDialogClientSize(SheetKind kind);

}  // namespace tavimo

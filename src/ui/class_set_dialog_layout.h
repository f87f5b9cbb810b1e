#pragma once

#include <vector>

#include "core/sheet_header.h"
#include "ui/control.h"
#include "ui/form.h"

namespace tavimo {

// The controls of the class-set dialog of a sheet kind, as designed: the column dialog has the
// choice of worked or one-line answers besides.
std::vector<Control> ClassSetDialogControls(SheetKind kind);

TwipSize ClassSetDialogClientSize(SheetKind kind);

}  // namespace tavimo

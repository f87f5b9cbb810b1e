#pragma once

#include <vector>

#include "ui/control.h"
#include "ui/form.h"

namespace tavimo {

// 「百ます計算・九九…」 as designed: the drills' own frames on the left, the frames every set has
// on the right, the commands and the status line under them.
std::vector<Control> DrillFormControls();

TwipSize DrillFormClientSize();

}  // namespace tavimo

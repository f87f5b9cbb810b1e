#pragma once

#include <string>

#include "class_set/class_set_settings.h"

namespace tavimo {

// The settings a set is drawn by, in the settings dialog's own words, on two lines: the operation
// and the range, then the carry rule (for addition and subtraction) and the problems a sheet.
std::u16string SettingsSummary(const ClassSetSettings& settings);

}  // namespace tavimo

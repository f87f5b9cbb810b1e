#pragma once

#include "core/random_source.h"
#include "core/worksheet_state.h"
#include "settings/settings_dialog.h"

namespace tavimo {

// Whether "完了" could take the operation and the number range from the dialog.
enum class RangeApplied {
  Written,
  // The maximum stayed below the minimum: operation, range, carry rule and range mode kept their
  // old values (the title and the problems per sheet were still written).
  MaximumBelowMinimum,
};

// "完了": corrects the dialog's inputs, writes the settings into the state, fits the sheet in
// progress to them, rebuilds both headers with the title and enables the main window's commands.
// Closing the dialog afterwards is the caller's.
RangeApplied ApplySettings(SettingsDialog& dialog, SheetWindow& window, WorksheetState& state,
                           RandomSource& random);

}  // namespace tavimo

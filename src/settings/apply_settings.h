#pragma once

#include "core/random_source.h"
#include "core/worksheet_state.h"
#include "settings/settings_dialog.h"

namespace tavimo {

// "完了": corrects the dialog's inputs, writes the settings into the state, fits the sheet in
// progress to them, rebuilds both headers with the title and enables the main window's commands.
// Closing the dialog afterwards is the caller's.
void ApplySettings(SettingsDialog& dialog, SheetWindow& window, WorksheetState& state,
                   RandomSource& random);

}  // namespace tavimo

#pragma once

#include <string_view>

#include "core/worksheet_state.h"
#include "settings/settings_dialog.h"

namespace tavimo {

// An operation option (Option3 .. Option7) was selected: close the digit pairs and the carry rule
// that the operation cannot use, and raise the maximum where "有り（1カ所以上）" needs it.
void ApplyOperationRule(SettingsDialog& dialog, std::string_view operationOption);

// "有り（1カ所以上）" was selected: a free range must reach far enough for a carry or borrow.
void ApplyMaximumRule(SettingsDialog& dialog);

// A click on the range boxes or their labels chooses the free range.
void SelectFreeRange(SettingsDialog& dialog);

// The minimum box (Text1) or the maximum box (Text2) lost the focus.
void ApplyMinimumBoxRule(SettingsDialog& dialog);
void ApplyMaximumBoxRule(SettingsDialog& dialog);

// The options and range boxes from the applied settings, as the dialog shows them when created.
// The first time, it also gives the state its starting range 1 .. 9.
void ShowSettingsOfState(SettingsDialog& dialog, WorksheetState& state);

// The title box shows the applied title while a sheet exists.
void ShowTitleOfState(SettingsDialog& dialog, const WorksheetState& state);

}  // namespace tavimo

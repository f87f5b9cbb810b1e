#pragma once

#include "core/sheet_header.h"
#include "core/worksheet_state.h"
#include "settings/settings_dialog.h"

namespace tavimo {

// The windows of both sheet kinds, as switching between them needs them.
class SheetKindWindows {
 public:
  virtual ~SheetKindWindows() = default;

  // The dialog of a kind, created (and loaded, which shows its main window) when it is missing.
  virtual SettingsDialog& Dialog(SheetKind kind) = 0;
  virtual void ShowDialog(SheetKind kind) = 0;
  // Closes and discards a kind's dialog, then its main window.
  virtual void CloseDialogAndMainWindow(SheetKind kind) = 0;
};

// "筆算問題へ" / "普通問題へ": the sheet in progress is dropped and the other kind's windows take
// over, with the applied settings adjusted to what that kind offers.
void SwitchSheetKind(SettingsDialog& leaving, WorksheetState& state, SheetKindWindows& windows);

}  // namespace tavimo

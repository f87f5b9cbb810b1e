#include "settings/switch_sheet_kind.h"

#include "core/digit_pair.h"
#include "core/sheet_settings.h"
#include "settings/settings_dialog_controls.h"

namespace tavimo {

namespace {

void DropSheet(WorksheetState& s) {
  s.ProblemCount = 0;
  s.UndoFloor = 0;
  s.ProblemText.clear();
  s.AnswerText.clear();
}

// The range mode whose option the dialog has selected: a digit pair, or the free range.
int SelectedRangeMode(const SettingsDialog& dialog) {
  for (int mode = 1; mode <= static_cast<int>(settings_dialog::kDigitPairs.size()); ++mode) {
    if (dialog.IsSelected(settings_dialog::RangeOption(mode))) return mode;
  }
  return kRangeFree;
}

// Whether the range mode is a digit pair that column sheets close to the operation, which the
// normal sheets left open.
bool IsClosedOnColumns(int rangeMode, Operation operation) {
  const std::optional<DigitPair> pair = DigitPairOf(rangeMode);
  return pair && ClosureOf(*pair, operation, SheetKind::Column) == PairClosure::DivisorTooLong;
}

void SwitchToColumnSheets(SettingsDialog& normal, WorksheetState& s, SheetKindWindows& windows) {
  DropSheet(s);
  // Column sheets work with one fixed operation.
  if (normal.IsSelected(settings_dialog::kRandomAddSubtract) ||
      s.OpChoice == kChoiceRandomAddSubtract) {
    s.OpChoice = kChoiceFixed;
    windows.Dialog(SheetKind::Column).Select(settings_dialog::kAddition);
  }
  // A divisor longer than a column sheet's does not fit left of the bracket.
  const bool closedPairSelected = normal.IsSelected(settings_dialog::kDivision) &&
                                  IsClosedOnColumns(SelectedRangeMode(normal), Operation::Division);
  const SheetSettings applied = SettingsOf(s, SheetKind::Column);
  const bool closedPairApplied = IsClosedOnColumns(applied.rangeMode, applied.operation);
  if (closedPairSelected || closedPairApplied) {
    windows.Dialog(SheetKind::Column).Select(settings_dialog::kFreeRange);
  }
  windows.Dialog(SheetKind::Column).Select(settings_dialog::kFifteenProblems);
  windows.ShowDialog(SheetKind::Column);
  windows.CloseDialogAndMainWindow(SheetKind::Normal);
}

void SwitchToNormalSheets(WorksheetState& s, SheetKindWindows& windows) {
  DropSheet(s);
  windows.Dialog(SheetKind::Normal).Select(settings_dialog::kFifteenProblems);
  windows.ShowDialog(SheetKind::Normal);
  windows.CloseDialogAndMainWindow(SheetKind::Column);
}

}  // namespace

void SwitchSheetKind(SettingsDialog& leaving, WorksheetState& state, SheetKindWindows& windows) {
  if (leaving.Kind() == SheetKind::Normal) {
    SwitchToColumnSheets(leaving, state, windows);
  } else {
    SwitchToNormalSheets(state, windows);
  }
}

}  // namespace tavimo

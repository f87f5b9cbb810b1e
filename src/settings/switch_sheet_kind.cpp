#include "settings/switch_sheet_kind.h"

#include "settings/settings_dialog_controls.h"

namespace tavimo {

namespace {

void DropSheet(WorksheetState& s) {
  s.ProblemCount = 0;
  s.UndoFloor = 0;
  s.ProblemText.clear();
  s.AnswerText.clear();
}

void SwitchToColumnSheets(SettingsDialog& normal, WorksheetState& s, SheetKindWindows& windows) {
  DropSheet(s);
  // Column sheets work with one fixed operation.
  if (normal.IsSelected(settings_dialog::kRandomAddSubtract) ||
      s.OpChoice == kChoiceRandomAddSubtract) {
    s.OpChoice = kChoiceFixed;
    windows.Dialog(SheetKind::Column).Select(settings_dialog::kAddition);
  }
  // A four-digit divisor does not fit left of the bracket.
  const bool fourByFourDivisionSelected = normal.IsSelected(settings_dialog::kDigitPairs[8]) &&
                                          normal.IsSelected(settings_dialog::kDivision);
  const bool fourByFourDivisionApplied =
      s.OpChoice == kChoiceFixed && s.OpKind == kOpDivide && s.RangeMode == 9;
  if (fourByFourDivisionSelected || fourByFourDivisionApplied) {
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

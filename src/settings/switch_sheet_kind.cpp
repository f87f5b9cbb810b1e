#include "settings/switch_sheet_kind.h"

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
  if (normal.IsSelected("Option5") || s.OpChoice == kChoiceRandomAddSubtract) {
    s.OpChoice = kChoiceFixed;
    windows.Dialog(SheetKind::Column).Select("Option3");
  }
  // A four-digit divisor does not fit left of the bracket.
  const bool fourByFourDivisionSelected = normal.IsSelected("Option19") && normal.IsSelected("Option7");
  const bool fourByFourDivisionApplied =
      s.OpChoice == kChoiceFixed && s.OpKind == kOpDivide && s.RangeMode == 9;
  if (fourByFourDivisionSelected || fourByFourDivisionApplied) {
    windows.Dialog(SheetKind::Column).Select("Option8");
  }
  windows.Dialog(SheetKind::Column).Select("Option10");
  windows.ShowDialog(SheetKind::Column);
  windows.CloseDialogAndMainWindow(SheetKind::Normal);
}

void SwitchToNormalSheets(WorksheetState& s, SheetKindWindows& windows) {
  DropSheet(s);
  windows.Dialog(SheetKind::Normal).Select("Option10");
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

#pragma once

#include <string_view>

#include "core/press_outcome.h"
#include "core/sheet_header.h"
#include "output/document_services.h"
#include "output/print_sheet.h"
#include "settings/apply_settings.h"
#include "settings/settings_dialog.h"
#include "ui/form.h"
#include "worked/worked_problem.h"

namespace tavimo {

class Application;

// "Tavimo" (normal sheets) or "Tavimo2" (column sheets): the problem sheet left, the answer sheet
// right, the commands above them.
class MainWindowForm final : public Form, public SheetWindow {
 public:
  MainWindowForm(SheetKind kind, Application& application);

  SheetKind Kind() const { return kind_; }

  void Load() override;
  void CloseBox() override;

  // SheetWindow
  void EnableCommands() override;
  void SetSheetFontSize(double points) override;
  SheetBoxes Boxes() override;

  // A message lasts until the user's next action, which the application clears it for.
  void ShowStatus(std::u16string_view message);
  // Right after "完了": says at once when the range was kept, or when the new settings admit no
  // problem at all.
  void ReportSettingsApplied(RangeApplied range);

 protected:
  void OnClick(std::string_view control) override;

 private:
  PressOutcome PressNext();
  void FillSheet();
  void PressBack();
  void PressClear();
  void PrintBox(SheetSide side);
  void TransferBox(SheetSide side);
  SheetPages BothSheets() const;
  void SavePdf();
  void ShowPreview();
  void SaveKey();
  void PreviewKey();
  WorkedOptions KeyMarks() const;
  void ReportPress(PressOutcome outcome);

  SheetKind kind_;
  Application& application_;
};

}  // namespace tavimo

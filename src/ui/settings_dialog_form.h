#pragma once

#include <string_view>

#include "core/sheet_header.h"
#include "settings/settings_dialog.h"
#include "ui/form.h"

namespace tavimo {

class Application;

// "KazuSet" (normal sheets) or "KazuSet2" (column sheets): the modeless dialog in which the user
// chooses operation, range, carry rule, problems per sheet and title.
class SettingsDialogForm final : public Form, public SettingsDialog {
 public:
  SettingsDialogForm(SheetKind kind, Application& application);

  void Load() override;
  void LostFocus(std::string_view control) override;
  // The dialog has no close box; "完了" and the switch are its ways out.
  void CloseBox() override {}

  // SettingsDialog
  SheetKind Kind() const override { return kind_; }
  bool IsSelected(std::string_view option) const override;
  void Select(std::string_view option) override;
  std::u16string Text(std::string_view box) const override;
  void SetText(std::string_view box, std::u16string_view text) override;
  void SetEnabled(std::string_view control, bool enabled) override;

 protected:
  void OnClick(std::string_view control) override;
  void OnOptionSelected(std::string_view option) override;

 private:
  void Apply();

  SheetKind kind_;
  Application& application_;
};

}  // namespace tavimo

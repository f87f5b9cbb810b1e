/*
 * A modeless settings dialog for one sheet kind that exposes its controls through the
 * SettingsDialog interface, so the settings rules can read and change them. Clicks, option changes
 * and focus losses are routed to those rules. The done button applies the settings to the kind's
 * main window and the application's state, then discards the dialog.
 */
#include "ui/settings_dialog_form.h"

#include <algorithm>

#include "settings/apply_settings.h"
#include "settings/dialog_rules.h"
#include "settings/settings_dialog_controls.h"
#include "settings/switch_sheet_kind.h"
#include "ui/application.h"
#include "ui/main_window_form.h"
#include "ui/problem_choices_controls.h"
#include "ui/problem_choices_form.h"
#include "ui/settings_dialog_layout.h"

namespace tavimo {

// The window has no minimise or maximise button, close box or menu bar; its name, client size and
// controls depend on the kind.
SettingsDialogForm::SettingsDialogForm(SheetKind kind, Application& application)
    : Form(std::string(SettingsDialogName(kind)), u"数の設定",
           WindowStyle{.minimizeButton = false,
                       .maximizeButton = false,
                       .closeBox = false,
                       .menuBar = false},
           SettingsDialogClientSize(kind), SettingsDialogControls(kind)),
      kind_(kind),
      application_(application) {}

void SettingsDialogForm::Load() {
  CentreOn(application_.Screen());
  // Settings are shown from the state before the kind's main window is shown, and the title after
  // it.
  ShowSettingsOfState(*this, application_.State());
  application_.Show(MainWindowName(kind_));
  ShowTitleOfState(*this, application_.State());
}

void SettingsDialogForm::LostFocus(std::string_view control) {
  // Only the minimum and maximum boxes have rules on losing the focus.
  if (control == settings_dialog::kMinimum) ApplyMinimumBoxRule(*this);
  if (control == settings_dialog::kMaximum) ApplyMaximumBoxRule(*this);
}

bool SettingsDialogForm::IsSelected(std::string_view option) const {
  return At(option).value;
}

void SettingsDialogForm::Select(std::string_view option) {
  SelectOption(option);
}

std::u16string SettingsDialogForm::Text(std::string_view box) const {
  return At(box).text;
}

void SettingsDialogForm::SetText(std::string_view box, std::u16string_view text) {
  At(box).text = text;
}

void SettingsDialogForm::SetEnabled(std::string_view control, bool enabled) {
  At(control).enabled = enabled;
}

void SettingsDialogForm::OnClick(std::string_view control) {
  if (control == settings_dialog::kDone) {
    Apply();
  } else if (control == problem_choices_form::kOpenButton) {
    application_.Show(ProblemChoicesName(kind_));
  } else if (control == settings_dialog::kSwitchKind) {
    SwitchSheetKind(*this, application_.State(), application_);
  } else if (std::find(settings_dialog::kFreeRangeParts.begin(),
                       settings_dialog::kFreeRangeParts.end(),
                       control) != settings_dialog::kFreeRangeParts.end()) {
    SelectFreeRange(*this);
  }
}

void SettingsDialogForm::OnOptionSelected(std::string_view option) {
  if (std::find(settings_dialog::kOperations.begin(), settings_dialog::kOperations.end(), option) !=
      settings_dialog::kOperations.end()) {
    ApplyOperationRule(*this, option);
    // 「問題の種類…」, when open, greys what the operation leaves no use for.
    if (Form* choices = application_.FindWindow(ProblemChoicesName(kind_))) {
      static_cast<ProblemChoicesForm*>(choices)->ShowWhatFits();
    }
  } else if (option == settings_dialog::kCarryRequired) {
    ApplyMaximumRule(*this);
  }
}

void SettingsDialogForm::Apply() {
  MainWindowForm& window = application_.MainWindow(kind_);
  // ApplySettings reads this dialog and takes the main window, the state and the random source;
  // its result is reported on the main window.
  window.ReportSettingsApplied(
      ApplySettings(*this, window, application_.State(), application_.Random()));
  application_.SettingsApplied(kind_);
  // Discarding the dialog by its own name is the last step, after every use of its members.
  application_.Discard(Name());
}

}  // namespace tavimo

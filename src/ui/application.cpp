/*
 * Keeps every open window as an owned form, created by name and loaded once the first time
 * anything touches it, and passes the user's actions to those forms. Touch finds or creates a
 * window. Show also makes it visible, records it as the front window and bumps a serial. Discard
 * moves a form into a holding list instead of destroying it, so a handler that discards its own
 * window keeps running on a live object until Click, Blur or Close releases the list. Switching
 * sheet kind goes through CloseDialogAndMainWindow, which hands an open class-set dialog to the
 * other kind before the leaving kind's windows go.
 */
#include "ui/application.h"

#include <algorithm>
#include <stdexcept>

#include "settings/settings_dialog_controls.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/class_set_dialog_form.h"
#include "ui/drill_form.h"
#include "ui/drill_form_controls.h"
#include "ui/main_window_controls.h"
#include "ui/main_window_form.h"
#include "ui/problem_choices_controls.h"
#include "ui/problem_choices_form.h"
#include "ui/settings_dialog_form.h"

namespace tavimo {

// Create compares a requested name against these four mappings for each kind, so each name here
// maps to exactly one form class.
std::string_view MainWindowName(SheetKind kind) {
  return kind == SheetKind::Normal ? main_window::kNormalWindow : main_window::kColumnWindow;
}

std::string_view SettingsDialogName(SheetKind kind) {
  return kind == SheetKind::Normal ? settings_dialog::kNormalDialog
                                   : settings_dialog::kColumnDialog;
}

std::string_view ClassSetDialogName(SheetKind kind) {
  return kind == SheetKind::Normal ? class_set_dialog::kNormalDialog
                                   : class_set_dialog::kColumnDialog;
}

std::string_view ProblemChoicesName(SheetKind kind) {
  return kind == SheetKind::Normal ? problem_choices_form::kNormalForm
                                   : problem_choices_form::kColumnForm;
}

// random_ is held by reference, so the RandomSource must outlive the Application.
Application::Application(RandomSource& random, TwipSize screen, PlatformServices services)
    : random_(random), screen_(screen), services_(services) {}

Application::~Application() = default;

void Application::Start() {
  Show(SettingsDialogName(SheetKind::Normal));
}

// The pointers stay owned by windows_ and dangle once their window is discarded and released.
std::vector<Form*> Application::Windows() const {
  std::vector<Form*> windows;
  for (const auto& window : windows_) windows.push_back(window.get());
  return windows;
}

Form* Application::FindWindow(std::string_view name) const {
  for (const auto& window : windows_) {
    if (window->Name() == name) return window.get();
  }
  return nullptr;
}

// Tries each kind's four names, then the drill form. For example, the column main window's name
// yields MainWindowForm(Column). Any other name throws logic_error, so Touch, Show or a user
// action on an unknown window throws.
std::unique_ptr<Form> Application::Create(std::string_view name) {
  for (SheetKind kind : {SheetKind::Normal, SheetKind::Column}) {
    if (name == MainWindowName(kind)) return std::make_unique<MainWindowForm>(kind, *this);
    if (name == SettingsDialogName(kind)) return std::make_unique<SettingsDialogForm>(kind, *this);
    if (name == ClassSetDialogName(kind)) return std::make_unique<ClassSetDialogForm>(kind, *this);
    if (name == ProblemChoicesName(kind)) return std::make_unique<ProblemChoicesForm>(kind, *this);
  }
  if (name == drill_form::kForm) return std::make_unique<DrillForm>(*this);
  throw std::logic_error("no window is named " + std::string(name));
}

Form& Application::Touch(std::string_view name) {
  if (Form* existing = FindWindow(name)) return *existing;
  // The form is stored before Load runs, so a Load that touches its own name finds it instead of
  // creating a second one.
  windows_.push_back(Create(name));
  Form& created = *windows_.back();
  created.Load();
  return created;
}

void Application::Show(std::string_view name) {
  Form& window = Touch(name);
  window.SetVisible(true);
  front_ = window.Name();
  // Bumped even when the window was already in front.
  ++frontSerial_;
}

void Application::Discard(std::string_view name) {
  const auto found = std::find_if(windows_.begin(), windows_.end(),
                                  [&](const auto& window) { return window->Name() == name; });
  // An unknown or already discarded name does nothing.
  if (found == windows_.end()) return;
  discarded_.push_back(std::move(*found));
  windows_.erase(found);
  // The front falls back to the last-created remaining window, or to empty when none is left.
  if (front_ == name) front_ = windows_.empty() ? "" : windows_.back()->Name();
}

void Application::Quit() {
  // The forms wait in discarded_ until the next ReleaseDiscarded, like any discarded window.
  for (auto& window : windows_) discarded_.push_back(std::move(window));
  windows_.clear();
  front_.clear();
  ended_ = true;
}

MainWindowForm& Application::MainWindow(SheetKind kind) {
  // The cast relies on Create having built a MainWindowForm for this name.
  return static_cast<MainWindowForm&>(Touch(MainWindowName(kind)));
}

SettingsDialogForm& Application::SettingsDialogOf(SheetKind kind) {
  return static_cast<SettingsDialogForm&>(Touch(SettingsDialogName(kind)));
}

ClassSetDialogForm* Application::OpenClassSetDialog(SheetKind kind) const {
  // Looks the dialog up without creating it; null when it is not open.
  return static_cast<ClassSetDialogForm*>(FindWindow(ClassSetDialogName(kind)));
}

void Application::SettingsApplied(SheetKind kind) {
  if (ClassSetDialogForm* sets = OpenClassSetDialog(kind)) sets->FollowAppliedSettings();
}

void Application::ProblemChoicesApplied() {
  // The choices are shared by both kinds, so the open dialogs of both kinds refresh.
  for (SheetKind kind : {SheetKind::Normal, SheetKind::Column}) {
    if (ClassSetDialogForm* sets = OpenClassSetDialog(kind)) sets->FollowAppliedSettings();
  }
}

SettingsDialog& Application::Dialog(SheetKind kind) {
  return SettingsDialogOf(kind);
}

void Application::ShowDialog(SheetKind kind) {
  Show(SettingsDialogName(kind));
}

// The windows of the other kind, open by now, take the places of those that close. A class-set
// dialog makes sheets of its own kind only: it closes with its main window, and the other kind's
// opens in its place with what the teacher entered, behind the settings dialog the teacher is
// working in.
void Application::CloseDialogAndMainWindow(SheetKind kind) {
  // Order matters. The other kind's class-set dialog is created and filled from the leaving one
  // while that one is still open. The other settings dialog is shown last so that it ends up in
  // front.
  const SheetKind other = kind == SheetKind::Normal ? SheetKind::Column : SheetKind::Normal;
  if (const ClassSetDialogForm* left = OpenClassSetDialog(kind)) {
    static_cast<ClassSetDialogForm&>(Touch(ClassSetDialogName(other))).TakeOver(*left);
    Show(ClassSetDialogName(other));
    if (FindWindow(SettingsDialogName(other)) != nullptr) Show(SettingsDialogName(other));
  }
  // The choices stay in force; the form that shows them goes with the dialogs of its kind.
  Discard(ProblemChoicesName(kind));
  // Class-set dialog, settings dialog, then main window: each leaving window is discarded, and the
  // matching window of the other kind, if it exists, takes its place.
  for (const auto name : {&ClassSetDialogName, &SettingsDialogName, &MainWindowName}) {
    Discard(name(kind));
    if (Form* taking = FindWindow(name(other))) taking->TakePlaceOf(name(kind));
  }
}

void Application::Click(std::string_view window, std::string_view control) {
  Form& form = Touch(window);
  // An unreachable control returns before messages are cleared, so status lines stay as they were.
  if (!form.IsReachable(control)) return;
  ForgetMessages();
  form.Click(control);
  ReleaseDiscarded();
}

void Application::Type(std::string_view window, std::string_view control,
                       std::u16string_view text) {
  Form& form = Touch(window);
  if (!form.IsReachable(control)) return;
  ForgetMessages();
  // Only the text changes and no handler runs, so nothing can be discarded and no release is
  // needed.
  form.At(control).text = text;
}

void Application::Blur(std::string_view window, std::string_view control) {
  Form& form = Touch(window);
  if (!form.IsReachable(control)) return;
  ForgetMessages();
  form.LostFocus(control);
  ReleaseDiscarded();
}

void Application::Close(std::string_view window) {
  // Close has no reachability check: a window's close box always acts.
  Form& form = Touch(window);
  ForgetMessages();
  form.CloseBox();
  ReleaseDiscarded();
}

// A message speaks of the action that showed it; left standing, it would seem to speak of the next
// one, which may have done something else entirely.
void Application::ForgetMessages() {
  for (const auto& window : windows_) {
    for (const Control& control : window->Controls()) {
      // Only status bars that hold text are cleared. The write goes through At because the loop
      // reads each control by const reference.
      if (control.kind == ControlKind::StatusBar && !control.text.empty()) {
        window->At(control.name).text.clear();
      }
    }
  }
}

void Application::ReleaseDiscarded() {
  // Destroying the forms here is safe only after the handler that discarded them has returned.
  discarded_.clear();
}

}  // namespace tavimo

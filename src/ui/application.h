#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem_choices.h"
#include "core/random_source.h"
#include "core/sheet_header.h"
#include "core/sheet_problem_record.h"
#include "core/worksheet_state.h"
#include "output/platform_services.h"
#include "settings/switch_sheet_kind.h"
#include "ui/form.h"
#include "ui/user_actions.h"

namespace tavimo {

class ClassSetDialogForm;
class MainWindowForm;
class SettingsDialogForm;

// The running program: the one worksheet state, the windows that exist, and the user's events.
// A window is created the first time it is shown or one of its controls is touched, and its Load
// runs then, once.
class Application final : public SheetKindWindows, public UserActions {
 public:
  Application(RandomSource& random, TwipSize screen, PlatformServices services = {});
  ~Application() override;

  // The settings dialog of normal sheets opens in front of its main window.
  void Start();
  bool HasEnded() const { return ended_; }

  WorksheetState& State() { return state_; }
  const WorksheetState& State() const { return state_; }
  RandomSource& Random() { return random_; }
  TwipSize Screen() const { return screen_; }
  const PlatformServices& Services() const { return services_; }

  // The windows that exist, in the order they were created.
  std::vector<Form*> Windows() const;
  Form* FindWindow(std::string_view name) const;
  // The window shown or brought forward last; it stands in front of the others.
  std::string_view FrontWindow() const { return front_; }
  // Counts every bringing forward, so that a renderer sees one even of the window in front.
  std::uint64_t FrontSerial() const { return frontSerial_; }

  Form& Touch(std::string_view name);
  void Show(std::string_view name);
  void Discard(std::string_view name);
  // "終了": every window closes at once; nothing is asked or saved.
  void Quit();

  MainWindowForm& MainWindow(SheetKind kind);
  SettingsDialogForm& SettingsDialogOf(SheetKind kind);
  // The class-set dialog of a sheet kind, while it is open.
  ClassSetDialogForm* OpenClassSetDialog(SheetKind kind) const;

  // The settings dialog of a kind applied its settings: whatever shows them follows.
  void SettingsApplied(SheetKind kind);

  // The choices of 「問題の種類…」 in force for this session, for both kinds of sheet: beside the
  // state, never in it, so that the state (and its dump) stays what the sheets have always kept.
  ProblemChoices& Choices() { return choices_; }
  const ProblemChoices& Choices() const { return choices_; }
  // The problems the sheet holds, as the presses of either main window drew them: beside the
  // state as the choices are, for the sheet that repeats none. The presses keep it in step with
  // the state's ProblemCount (both kinds of sheet share the one state).
  SheetProblemRecord& SheetRecord() { return sheetRecord_; }
  // 「OK」 in 「問題の種類…」 put new choices in force: whatever shows them follows.
  void ProblemChoicesApplied();

  // SheetKindWindows
  SettingsDialog& Dialog(SheetKind kind) override;
  void ShowDialog(SheetKind kind) override;
  void CloseDialogAndMainWindow(SheetKind kind) override;

  // UserActions, on a window that is open. Actions on a disabled control, or one inside a disabled
  // frame, do nothing, as on screen. Any other action first clears the messages of every window.
  void Click(std::string_view window, std::string_view control) override;
  void Type(std::string_view window, std::string_view control, std::u16string_view text) override;
  void Blur(std::string_view window, std::string_view control) override;
  void Close(std::string_view window) override;

 private:
  std::unique_ptr<Form> Create(std::string_view name);
  // Windows discarded by a handler live until that handler has returned.
  void ReleaseDiscarded();
  // Every status line goes empty: a message lasts until the user's next action, whatever it is.
  void ForgetMessages();

  RandomSource& random_;
  TwipSize screen_;
  PlatformServices services_;
  WorksheetState state_;
  ProblemChoices choices_;
  SheetProblemRecord sheetRecord_;
  std::vector<std::unique_ptr<Form>> windows_;
  std::vector<std::unique_ptr<Form>> discarded_;
  std::string front_;
  std::uint64_t frontSerial_ = 0;
  bool ended_ = false;
};

std::string_view MainWindowName(SheetKind kind);
std::string_view SettingsDialogName(SheetKind kind);
std::string_view ClassSetDialogName(SheetKind kind);
std::string_view ProblemChoicesName(SheetKind kind);

}  // namespace tavimo

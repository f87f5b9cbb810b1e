#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/random_source.h"
#include "output/platform_services.h"
#include "qt/windows/form_window.h"
#include "qt/windows/window_set.h"
#include "settings/settings_dialog_controls.h"
#include "ui/application.h"
#include "ui/main_window_controls.h"

class QAction;

namespace tavimo {

// A window's or control's name as the widgets carry it, for Qt Test's data rows.
inline QString QtName(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The desktop program as main() sets it up, with a seeded generator and a counting clock, and the
// user's hands: every action goes through the real widgets.
class DesktopSession {
  CountingClock clock_;
  RandomSource random_;

 public:
  // The forms centre themselves on the primary screen, or on a screen of the given size.
  explicit DesktopSession(std::uint64_t seed = 1, std::optional<TwipSize> screen = std::nullopt,
                          PlatformServices services = {});
  ~DesktopSession();

  Application app;
  WindowSet windows;
  int endings = 0;  // how often the window set reported the end of the program

  FormWindow* Window(std::string_view name) const { return windows.Window(name); }
  const Form* FormOf(std::string_view name) const { return app.FindWindow(name); }
  // The named control's widget, or its menu action.
  QWidget* Widget(std::string_view window, std::string_view control) const;
  QAction* Action(std::string_view window, std::string_view control) const;

  // A left click on the control's widget (on an option button: on its round indicator), or the
  // choice of a menu item.
  void Click(std::string_view window, std::string_view control);
  // Selects everything in the box and types text over it, key by key, as an input method would
  // deliver Japanese text (Qt Test's own typing only knows Latin-1).
  void Retype(std::string_view window, std::string_view control, const QString& text);
  // Tabs into the box, moving the focus out of the box that had it.
  void TabInto(std::string_view window, std::string_view control);
  // Lets queued window events (activation, deferred deletion) happen.
  static void Settle();
};

}  // namespace tavimo

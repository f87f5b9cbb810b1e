#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "qt/font_faces.h"
#include "qt/windows/form_window.h"
#include "ui/application.h"
#include "ui/user_actions.h"

namespace tavimo {

// The Qt windows of the running program, kept in step with the application's forms. Every user
// action goes to the application; afterwards each window is refreshed from its form, windows are
// made for forms that appeared and dropped for forms that are gone, shown or hidden as their forms
// are, and the window the application brought forward is raised. A window made for a form that
// takes the place of one gone stands where that one stood. When the program has ended, onEnded is
// called once.
class WindowSet final : public UserActions {
 public:
  WindowSet(Application& application, std::function<void()> onEnded);
  ~WindowSet();
  WindowSet(const WindowSet&) = delete;
  WindowSet& operator=(const WindowSet&) = delete;

  // Brings the windows in line with the application; also the first showing after Start.
  void Sync();

  // The Qt window of the named form, while that form exists.
  FormWindow* Window(std::string_view name) const;
  const Application& App() const { return application_; }

  // UserActions
  void Click(std::string_view window, std::string_view control) override;
  void Type(std::string_view window, std::string_view control, std::u16string_view text) override;
  void Blur(std::string_view window, std::string_view control) override;
  void Close(std::string_view window) override;

 private:
  // Whether an action on the window may reach the application: not while the windows are being
  // brought in line (hiding a window moves the focus), and not for a window whose form is gone.
  bool Accepts(std::string_view window) const;
  void DropWindowsOfGoneForms();

  Application& application_;
  std::function<void()> onEnded_;
  FontFaces faces_;
  std::vector<QPointer<FormWindow>> windows_;
  // Where the windows dropped while bringing the windows in line stood, by form.
  std::map<std::string, WindowPlace, std::less<>> placesLeft_;
  std::uint64_t frontSerial_ = 0;
  bool syncing_ = false;
  bool endReported_ = false;
};

}  // namespace tavimo

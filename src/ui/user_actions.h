#pragma once

#include <string_view>

namespace tavimo {

// The user's four actions on the program's windows, by window and control name. The application
// takes them from the headless driver; the desktop's windows take them from the mouse and the
// keyboard, and from replayed scripts, and hand them on.
class UserActions {
 public:
  virtual void Click(std::string_view window, std::string_view control) = 0;
  // The user replaced the box's whole text; text has CR LF line ends.
  virtual void Type(std::string_view window, std::string_view control,
                    std::u16string_view text) = 0;
  // The box lost the focus.
  virtual void Blur(std::string_view window, std::string_view control) = 0;
  // The close box in the window's title bar.
  virtual void Close(std::string_view window) = 0;

 protected:
  ~UserActions() = default;
};

}  // namespace tavimo

#pragma once

#include <string>
#include <string_view>

namespace tavimo {

// What the Qt windows report of the user's actions, by window and control name: the same four
// actions the headless driver plays.
class UserEvents {
 public:
  virtual void Click(const std::string& window, const std::string& control) = 0;
  // The user changed the box's text; text is the whole new text, with CR LF line ends.
  virtual void Type(const std::string& window, const std::string& control,
                    std::u16string_view text) = 0;
  virtual void Blur(const std::string& window, const std::string& control) = 0;
  virtual void Close(const std::string& window) = 0;

 protected:
  ~UserEvents() = default;
};

}  // namespace tavimo

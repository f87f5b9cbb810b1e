/*
 * Returns the first reason a script line cannot act, checking window, then control, then control
 * kind, so each message names the earliest thing missing.
 */
#include "script/script_target.h"

#include "script/message_text.h"

namespace tavimo {

std::optional<std::string> WhyNotPlayable(const Application& app, const ScriptLine& line) {
  const Form* window = app.FindWindow(line.window);
  if (window == nullptr || !window->IsVisible()) {
    return "window " + ShownInMessage(line.window) + " is not open";
  }
  // Close needs only an open window; its control name is never looked up.
  if (line.verb == ScriptLine::Verb::Close) return std::nullopt;
  const Control* control = window->Find(line.control);
  if (control == nullptr) {
    return line.window + " has no control " + ShownInMessage(line.control);
  }
  const bool needsTextBox =
      line.verb == ScriptLine::Verb::Type || line.verb == ScriptLine::Verb::Blur;
  if (needsTextBox && control->kind != ControlKind::TextBox) {
    return line.window + "." + line.control + " is not a text box";
  }
  return std::nullopt;
}

}  // namespace tavimo

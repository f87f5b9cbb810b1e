#include "script/script_target.h"

namespace tavimo {

std::optional<std::string> WhyNotPlayable(const Application& app, const ScriptLine& line) {
  const Form* window = app.FindWindow(line.window);
  if (window == nullptr || !window->IsVisible()) return "window " + line.window + " is not open";
  if (line.verb == ScriptLine::Verb::Close) return std::nullopt;
  const Control* control = window->Find(line.control);
  if (control == nullptr) return line.window + " has no control " + line.control;
  const bool needsTextBox =
      line.verb == ScriptLine::Verb::Type || line.verb == ScriptLine::Verb::Blur;
  if (needsTextBox && control->kind != ControlKind::TextBox) {
    return line.window + "." + line.control + " is not a text box";
  }
  return std::nullopt;
}

}  // namespace tavimo

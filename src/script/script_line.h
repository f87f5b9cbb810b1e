#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tavimo {

// One line of a driver script, taken apart.
struct ScriptLine {
  enum class Verb { Skip, Click, Type, Blur, Close, Dump };
  Verb verb = Verb::Skip;
  std::string window;
  std::string control;
  std::string text;  // the typed text, UTF-8
};

// Parses a line; returns the reason when it is not a command the driver knows.
std::variant<ScriptLine, std::string> ParseScriptLine(std::string_view line);

}  // namespace tavimo

/*
 * Plays a driver script line by line against a ScriptStage. Each line is parsed, checked against
 * the application by WhyNotPlayable, and passed on to the stage's user actions, while dump lines
 * write JSON to the stage's dump stream. PlayScript stops at the end of the script or once the
 * application has ended. It also stops at the first line that cannot be read, is too long or is
 * refused, or whose dump cannot be written, and gives the reason with the line number.
 */
#include "script/script_player.h"

#include <istream>
#include <ostream>
#include <variant>

#include "core/sheet_text.h"
#include "core/utf8.h"
#include "script/script_line.h"
#include "script/script_reader.h"
#include "script/script_target.h"

namespace tavimo {

std::optional<std::string> PlayScriptLine(std::string_view text, ScriptStage& stage) {
  auto parsed = ParseScriptLine(text);
  // A parse error is returned as it is; PlayScript puts the line number in front of it.
  if (auto* error = std::get_if<std::string>(&parsed)) return *error;
  const ScriptLine& line = std::get<ScriptLine>(parsed);
  switch (line.verb) {
    case ScriptLine::Verb::Skip:
      return std::nullopt;
    case ScriptLine::Verb::Dump:
      // When the stage has no outputs callback, the dump is given an empty OutputRecord.
      stage.dumps << DumpJson(stage.application, stage.outputs ? stage.outputs() : OutputRecord{})
                  << '\n';
      return std::nullopt;
    default:
      break;
  }
  // Skip and Dump have already returned, so only the four actions are checked before they reach
  // the application.
  if (auto reason = WhyNotPlayable(stage.application, line)) return reason;
  switch (line.verb) {
    case ScriptLine::Verb::Click:
      stage.actions.Click(line.window, line.control);
      break;
    case ScriptLine::Verb::Type:
      // The script's UTF-8 text is converted with FromUtf8 for Type, which takes UTF-16.
      stage.actions.Type(line.window, line.control, FromUtf8(line.text));
      break;
    case ScriptLine::Verb::Blur:
      stage.actions.Blur(line.window, line.control);
      break;
    case ScriptLine::Verb::Close:
      stage.actions.Close(line.window);
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<ScriptStop> PlayScript(std::istream& script, ScriptStage& stage) {
  ScriptReader reader(script);
  std::string text;
  const auto at = [&reader](std::string_view reason) {
    return "line " + std::to_string(reader.LineNumber()) + ": " + std::string(reason);
  };
  // Checked before each read, so lines after the program has ended are never read or refused.
  while (!stage.application.HasEnded()) {
    switch (reader.Next(text)) {
      case ScriptReader::Read::End:
        return std::nullopt;
      case ScriptReader::Read::Unreadable:
        return ScriptStop{ScriptStop::Cause::UnreadableScript, "cannot read the script"};
      case ScriptReader::Read::TooLong:
        return ScriptStop{ScriptStop::Cause::RefusedLine, at("line too long")};
      case ScriptReader::Read::Line:
        break;
    }
    if (auto reason = PlayScriptLine(text, stage)) {
      return ScriptStop{ScriptStop::Cause::RefusedLine, at(*reason)};
    }
    // Checked after every line, including those that are not dumps, so a dump stream left failed
    // stops the script with LostDump.
    if (!stage.dumps) {
      return ScriptStop{ScriptStop::Cause::LostDump, at("cannot write the dump")};
    }
  }
  return std::nullopt;
}

}  // namespace tavimo

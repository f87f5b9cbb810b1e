/*
 * Replays a script one line at a time: each line is parsed, Skip and Dump lines act at once, and
 * every other verb must first pass WhyNotPlayable against the application's state before it
 * reaches the window set. The first parse error or refusal ends the replay with its line number.
 */
#include "qt/script_replay.h"

#include <istream>
#include <ostream>
#include <variant>

#include "cli/script_line.h"
#include "cli/script_target.h"
#include "cli/state_dump.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

std::optional<std::string> Play(const ScriptLine& line, WindowSet& windows, std::ostream& dumps,
                                const std::function<OutputRecord()>& outputs) {
  switch (line.verb) {
    case ScriptLine::Verb::Skip:
      return std::nullopt;
    case ScriptLine::Verb::Dump:
      // Without an outputs callback the dump carries an empty output record.
      dumps << DumpJson(windows.App(), outputs ? outputs() : OutputRecord{}) << '\n';
      return std::nullopt;
    default:
      break;
  }
  // Reached only by the acting verbs, so Skip and Dump never go through this check.
  if (auto reason = WhyNotPlayable(windows.App(), line)) return reason;
  switch (line.verb) {
    case ScriptLine::Verb::Click:
      windows.Click(line.window, line.control);
      break;
    case ScriptLine::Verb::Type:
      windows.Type(line.window, line.control, FromUtf8(line.text));
      break;
    case ScriptLine::Verb::Blur:
      windows.Blur(line.window, line.control);
      break;
    case ScriptLine::Verb::Close:
      windows.Close(line.window);
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplayScript(std::istream& script, WindowSet& windows,
                                        std::ostream& dumps,
                                        const std::function<OutputRecord()>& outputs) {
  std::string text;
  // Whether the program has ended is checked before each read, so lines after the one that ended
  // it are never parsed.
  for (long number = 1; !windows.App().HasEnded() && std::getline(script, text); ++number) {
    auto parsed = ParseScriptLine(text);
    std::optional<std::string> reason;
    if (auto* error = std::get_if<std::string>(&parsed)) {
      reason = *error;
    } else {
      reason = Play(std::get<ScriptLine>(parsed), windows, dumps, outputs);
    }
    if (reason) return "line " + std::to_string(number) + ": " + *reason;
  }
  return std::nullopt;
}

}  // namespace tavimo

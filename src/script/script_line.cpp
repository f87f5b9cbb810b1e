/*
 * Parses one script line into a ScriptLine or an error message. Blank lines and lines starting
 * with '#' become Skip. The verb is the text before the first space. type keeps its text verbatim,
 * while the other verbs take trimmed arguments, and WINDOW.CONTROL targets split at their first
 * dot.
 */
#include "script/script_line.h"

#include "script/message_text.h"

namespace tavimo {

namespace {

std::string_view TrimTrailingSpaces(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Splits "WINDOW.CONTROL" at its first dot.
std::variant<ScriptLine, std::string> Target(ScriptLine line, std::string_view name) {
  // "Main.OK" gives window "Main" and control "OK"; "Main.Sub.OK" gives control "Sub.OK"; "OK",
  // ".OK" and "Main." are refused.
  const auto dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
    return "expected WINDOW.CONTROL, got '" + ShownInMessage(name) + "'";
  }
  line.window = name.substr(0, dot);
  line.control = name.substr(dot + 1);
  return line;
}

}  // namespace

std::variant<ScriptLine, std::string> ParseScriptLine(std::string_view raw) {
  // A CRLF line ending loses its carriage return before anything else is looked at.
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  // Only a '#' in the first column marks a comment; an indented one gives an empty verb and an
  // unknown command.
  if (raw.find_first_not_of(" \t") == std::string_view::npos || raw.front() == '#') {
    return ScriptLine{};
  }
  const auto verbEnd = raw.find(' ');
  const std::string_view verb = raw.substr(0, verbEnd);
  const std::string_view rest = verbEnd == std::string_view::npos ? "" : raw.substr(verbEnd + 1);
  ScriptLine line;
  if (verb == "type") {
    // The typed text is the rest of the line after one space, trailing spaces included.
    const auto nameEnd = rest.find(' ');
    line.verb = ScriptLine::Verb::Type;
    // "type Main.Name  Bob " gives text " Bob ", spaces kept; with no space after the target, the
    // text stays empty.
    if (nameEnd != std::string_view::npos) line.text = rest.substr(nameEnd + 1);
    return Target(line, rest.substr(0, nameEnd));
  }
  const std::string_view argument = TrimTrailingSpaces(rest);
  // When the line has no space, the verb is the whole line, so "dump\t" must be trimmed to "dump".
  const std::string_view bareVerb = TrimTrailingSpaces(verb);
  if (bareVerb == "dump" && argument.empty()) return ScriptLine{ScriptLine::Verb::Dump, {}, {}, {}};
  if (bareVerb == "close" && !argument.empty() && argument.find(' ') == std::string_view::npos) {
    return ScriptLine{ScriptLine::Verb::Close, std::string(argument), {}, {}};
  }
  if ((bareVerb == "click" || bareVerb == "blur") && argument.find(' ') == std::string_view::npos) {
    line.verb = bareVerb == "click" ? ScriptLine::Verb::Click : ScriptLine::Verb::Blur;
    return Target(line, argument);
  }
  // A known verb with the wrong arguments, such as "click A.B C" or "dump x", gets its own message
  // rather than "unknown command".
  if (bareVerb == "click" || bareVerb == "blur" || bareVerb == "close" || bareVerb == "dump") {
    return "wrong arguments for '" + std::string(bareVerb) + "'";
  }
  return "unknown command '" + ShownInMessage(bareVerb) + "'";
}

}  // namespace tavimo

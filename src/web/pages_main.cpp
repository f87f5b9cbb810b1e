// tavimo-pages [--seed N] [SCRIPT]: plays a driver script (standard input without SCRIPT) in the
// session a web page runs, and writes what the page would get, one JSON a line: the outputs made,
// the pages of each output (on its own paper), and last the windows as forms. The
// native and the WebAssembly builds must write the same lines.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "script/script_reader.h"
#include "web/web_session.h"

namespace {

int Usage(std::string_view reason) {
  std::cerr << "tavimo-pages: " << reason << "\nusage: tavimo-pages [--seed N] [SCRIPT]\n";
  return 2;
}

int Play(std::istream& script, std::optional<std::uint64_t> seed) {
  tavimo::WebSession session(seed);
  tavimo::ScriptReader reader(script);
  std::string line;
  for (auto read = reader.Next(line); read != tavimo::ScriptReader::Read::End;
       read = reader.Next(line)) {
    if (read != tavimo::ScriptReader::Read::Line) {
      std::cerr << "line " << reader.LineNumber() << ": cannot be read\n";
      return 2;
    }
    if (const std::string refused = session.Play(line); !refused.empty()) {
      std::cerr << "line " << reader.LineNumber() << ": " << refused << '\n';
      return 2;
    }
    if (session.HasEnded()) break;
  }
  session.TakeDumps();
  std::cout << session.OutputsJson() << '\n';
  for (int output = 0; output < session.OutputCount(); ++output) {
    std::cout << session.PagesJson(output) << '\n';
  }
  std::cout << session.FormsJson() << '\n';
  return std::cout.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::uint64_t> seed;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--seed" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      std::uint64_t number = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
      if (error != std::errc() || end != value.data() + value.size()) {
        return Usage("--seed takes a whole number");
      }
      seed = number;
    } else if (scriptPath.empty() && !argument.starts_with("--")) {
      scriptPath = argument;
    } else {
      return Usage("unexpected argument");
    }
  }
  std::ios::sync_with_stdio(false);
  if (scriptPath.empty()) return Play(std::cin, seed);
  std::ifstream script(scriptPath, std::ios::binary);
  if (!script) return Usage("cannot read the script");
  return Play(script, seed);
}

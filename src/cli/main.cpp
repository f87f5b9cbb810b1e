#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/driver.h"
#include "script/message_text.h"

#ifdef TAVIMO_CLI_WRITES_FILES
#include <QGuiApplication>

#include "qt/launch/folder_outputs.h"
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: tavimo-cli run [--seed N] [--print-to DIR] [--documents-to DIR] [SCRIPT]\n";

int UsageError(std::string_view reason) {
  std::cerr << "tavimo-cli: " << reason << '\n' << kUsage;
  return 2;
}

int Run(std::istream& script, const tavimo::DriverOptions& options) {
  if (options.printTo.empty() && options.documentsTo.empty()) {
    return tavimo::RunScript(script, std::cout, std::cerr, options);
  }
#ifdef TAVIMO_CLI_WRITES_FILES
  // Drawing PDF pages and writing documents needs Qt's fonts, never a display. Qt sees none of
  // the driver's own arguments.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char program[] = "tavimo-cli";
  char* qtArgv[] = {program, nullptr};
  QGuiApplication qt(qtArgc, qtArgv);
  tavimo::QtFolderOutputs folders;
  return tavimo::RunScript(script, std::cout, std::cerr, options, &folders);
#else
  std::cerr << "tavimo-cli: --print-to and --documents-to need the build with Qt "
               "(TAVIMO_BUILD_DESKTOP=ON)\n";
  return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string_view(argv[1]) != "run") return UsageError("expected 'run'");
  tavimo::DriverOptions options;
  std::string scriptPath = "-";
  bool haveScript = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool takesValue =
        argument == "--seed" || argument == "--print-to" || argument == "--documents-to";
    if (takesValue && i + 1 >= argc) return UsageError(std::string(argument) + " needs a value");
    if (argument == "--seed") {
      const std::string_view value = argv[++i];
      std::uint64_t seed = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (error != std::errc() || end != value.data() + value.size()) {
        return UsageError("--seed takes a whole number from 0 to 2^64 - 1");
      }
      options.seed = seed;
    } else if (argument == "--print-to") {
      options.printTo = argv[++i];
    } else if (argument == "--documents-to") {
      options.documentsTo = argv[++i];
    } else if (!haveScript && (argument == "-" || !argument.starts_with("--"))) {
      scriptPath = argument;
      haveScript = true;
    } else {
      return UsageError("unexpected argument '" + tavimo::ShownInMessage(argument) + "'");
    }
  }
  std::ios::sync_with_stdio(false);
  if (scriptPath == "-") return Run(std::cin, options);
  std::ifstream script(scriptPath, std::ios::binary);
  // A folder opens as a file does and fails only when read; it is named as what it is.
  std::error_code ignored;
  const bool folder = std::filesystem::is_directory(scriptPath, ignored);
  if (!script || folder) {
    std::cerr << "tavimo-cli: cannot read '" << tavimo::ShownInMessage(scriptPath)
              << "': " << std::strerror(folder ? EISDIR : errno) << '\n';
    return 2;
  }
  return Run(script, options);
}

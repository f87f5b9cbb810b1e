/*
 * Entry point of the command-line tool: main picks a command from the first argument and hands off
 * to RunCommand or MakeCommand. run parses its flags into DriverOptions, opens the script
 * (standard input for "-" or when none is named) and plays it, starting an offscreen Qt only when
 * an output folder is given. make parses its options and then writes through a SetFiles that is
 * Qt-backed in builds defining TAVIMO_CLI_WRITES_FILES and answers every write with Unavailable
 * otherwise. A usage error exits with 2, while make's statuses come from make_command.h.
 */
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/driver.h"
#include "cli/make_command.h"
#include "cli/make_options.h"
#include "script/message_text.h"
#include "script/system_error_text.h"

#ifdef TAVIMO_CLI_WRITES_FILES
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <memory>

#include "qt/files/whole_file.h"
#include "qt/font_faces.h"
#include "qt/launch/freed_memory.h"
#include "qt/launch/qt_folder_outputs.h"
#include "qt/launch/quiet_qt.h"
#include "qt/printing/document_pdf.h"
#include "qt/qt_text.h"
#endif

namespace {

// Repeated as the first lines of kUsage, and printed after each usage error so the reader sees the
// right form at once.
constexpr std::string_view kRunUsage =
    "usage: tavimo-cli run [--seed N] [--print-to DIR] [--documents-to DIR] [--open-file FILE] "
    "[SCRIPT]\n";

constexpr std::string_view kUsage =
    "usage: tavimo-cli run [--seed N] [--print-to DIR] [--documents-to DIR] [--open-file FILE] "
    "[SCRIPT]\n"
    "       tavimo-cli make [OPTIONS] -o FILE.pdf\n"
    "       tavimo-cli --help | tavimo-cli --version | tavimo-cli make --help\n"
    "\n"
    "  run   plays the program from a script of user actions (click, type, blur, close, dump),\n"
    "        without a display; --print-to writes each print job as DIR/print-NNN.pdf and\n"
    "        --documents-to each transfer as DIR/document-NNN.odt; a file dialog that opens a\n"
    "        file (a list of names) answers with the FILE of --open-file, or is cancelled\n"
    "  make  makes a class set: a different sheet for every pupil, with its answers, in one PDF\n"
    "        (tavimo-cli make --help lists its options)\n"
    "\n"
    "Example: 40 sheets of two-digit additions with carrying and their answers:\n"
    "  tavimo-cli make --op add --digits 2-2 --carry some --sheets 40 -o class.pdf\n";

// Also used by main for a missing or unknown command, so every usage error ends with status 2 and
// run's usage line.
int UsageError(std::string_view reason) {
  std::cerr << "tavimo-cli: " << reason << '\n' << kRunUsage;
  return 2;
}

#ifdef TAVIMO_CLI_WRITES_FILES
// Drawing PDF pages and writing documents needs Qt's fonts, never a display. Qt sees none of the
// program's own arguments.
std::unique_ptr<QGuiApplication> StartQtOffscreen() {
  // Must be set before the QGuiApplication is built, as the platform plugin is chosen when it is
  // constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  tavimo::KeepQtNoiseOffStandardError();
  // QGuiApplication keeps argc and argv by reference for its lifetime, so they are statics that
  // outlive this function rather than locals.
  static int qtArgc = 1;
  static char program[] = "tavimo-cli";
  static char* qtArgv[] = {program, nullptr};
  return std::make_unique<QGuiApplication>(qtArgc, qtArgv);
}

// The set's PDF drawn in memory and written whole.
class QtSetFiles final : public tavimo::SetFiles {
 public:
  explicit QtSetFiles(const timespec& runStart) : runStart_(runStart) {}

  tavimo::SetFileWrite WritePdf(const tavimo::PrintDocument& document, tavimo::PaperSize paper,
                                const std::string& path) override {
    const std::optional<QByteArray> pdf =
        tavimo::DocumentPdf(document, tavimo::PageSizeOf(paper), faces_);
    // DocumentPdf gives no bytes when drawing fails; that is reported apart from a failed write so
    // the message can say the PDF was not drawn.
    if (!pdf) return {tavimo::SetFileWrite::Outcome::NotDrawn};
    return Write(*pdf, path);
  }
  tavimo::SetFileWrite WriteText(const std::string& text, const std::string& path) override {
    return Write(QByteArray::fromStdString(text), path);
  }

 private:
  // The file named on the command line is the user's to replace, as a shell's redirection would,
  // when it is a file; what a killed run left beside it goes first.
  tavimo::SetFileWrite Write(const QByteArray& bytes, const std::string& path) const {
    const QString file = QString::fromStdString(path);
    // QFileInfo::path is the folder part of the name ("." for a bare name), so only leftovers
    // beside the target and older than runStart_ are swept.
    tavimo::RemoveStaleTemporaries(QFileInfo(file).path(), runStart_);
    const tavimo::FileWriteResult written =
        tavimo::WriteFileWhole(file, bytes, tavimo::ExistingName::ReplaceFile);
    // NameTaken and Failed both become Failed with the errno. NotAFile also carries what the name
    // holds, which the caller turns into a bad-options refusal.
    switch (written.outcome) {
      case tavimo::FileWriteResult::Outcome::Written:
        return {};
      case tavimo::FileWriteResult::Outcome::NotAFile:
        return {tavimo::SetFileWrite::Outcome::NotAFile, written.error, written.existing};
      case tavimo::FileWriteResult::Outcome::NameTaken:
      case tavimo::FileWriteResult::Outcome::Failed:
        break;
    }
    return {tavimo::SetFileWrite::Outcome::Failed, written.error};
  }

  timespec runStart_;
  // Kept for the life of this object, so every PDF this run writes draws from the same set of
  // faces.
  tavimo::FontFaces faces_;
};
#else
// Every write reports Unavailable, so make explains that files need the Qt build; JSON sent to
// standard output still works, as it bypasses SetFiles.
class NoSetFiles final : public tavimo::SetFiles {
 public:
  tavimo::SetFileWrite WritePdf(const tavimo::PrintDocument&, tavimo::PaperSize,
                                const std::string&) override {
    return {tavimo::SetFileWrite::Outcome::Unavailable};
  }
  tavimo::SetFileWrite WriteText(const std::string&, const std::string&) override {
    return {tavimo::SetFileWrite::Outcome::Unavailable};
  }
};
#endif

int Run(std::istream& script, const tavimo::DriverOptions& options) {
  // With no output folder, no file is drawn or written, so Qt is never started.
  if (options.printTo.empty() && options.documentsTo.empty()) {
    return tavimo::RunScript(script, std::cout, std::cerr, options);
  }
#ifdef TAVIMO_CLI_WRITES_FILES
  // Held in a local so the application lives until RunScript returns and is destroyed only after
  // it.
  const auto qt = StartQtOffscreen();
  tavimo::QtFolderOutputs folders;
  return tavimo::RunScript(script, std::cout, std::cerr, options, &folders);
#else
  std::cerr << "tavimo-cli: --print-to and --documents-to need the build with Qt "
               "(TAVIMO_BUILD_DESKTOP=ON)\n";
  return 2;
#endif
}

int RunCommand(int argc, char** argv) {
  tavimo::DriverOptions options;
  std::string scriptPath = "-";
  bool haveScript = false;
  // Starts at 2 to skip the program name and "run".
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // The value check comes before argv[++i], so a flag given last is refused instead of reading
    // the null entry at argv[argc].
    const bool takesValue = argument == "--seed" || argument == "--print-to" ||
                            argument == "--documents-to" || argument == "--open-file";
    if (takesValue && i + 1 >= argc) return UsageError(std::string(argument) + " needs a value");
    if (argument == "--seed") {
      const std::string_view value = argv[++i];
      std::uint64_t seed = 0;
      // from_chars rejects an empty value, a sign and overflow; the end check rejects trailing
      // text, so "12x" stops at 'x' and is refused.
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (error != std::errc() || end != value.data() + value.size()) {
        return UsageError("--seed takes a whole number from 0 to 2^64 - 1");
      }
      options.seed = seed;
    } else if (argument == "--print-to") {
      options.printTo = argv[++i];
    } else if (argument == "--documents-to") {
      options.documentsTo = argv[++i];
    } else if (argument == "--open-file") {
      options.openFile = argv[++i];
    } else if (!haveScript && (argument == "-" || !argument.starts_with("--"))) {
      scriptPath = argument;
      haveScript = true;
    } else {
      return UsageError("unexpected argument '" + tavimo::ShownInMessage(argument) + "'");
    }
  }
  // Placed after parsing, so the usage errors above are already written. Standard streams then
  // stop syncing with C stdio for the rest of the run.
  std::ios::sync_with_stdio(false);
  if (scriptPath == "-") return Run(std::cin, options);
  std::ifstream script(scriptPath, std::ios::binary);
  // A folder opens as a file does and fails only when read; it is named as what it is.
  std::error_code ignored;
  // The error_code form never throws; when the check itself fails, the path counts as not a
  // folder.
  const bool folder = std::filesystem::is_directory(scriptPath, ignored);
  if (!script || folder) {
    std::cerr << "tavimo-cli: cannot read '" << tavimo::ShownInMessage(scriptPath)
              << "': " << tavimo::SystemErrorText(folder ? EISDIR : errno) << '\n';
    return 2;
  }
  return Run(script, options);
}

int MakeCommand(int argc, char** argv) {
  // Only what is older than this run can be what a killed run left behind.
  timespec runStart{};
  // Taken before parsing or writing anything, so temporaries this run makes are never older than
  // it.
  clock_gettime(CLOCK_REALTIME, &runStart);
  // Everything after "make"; ParseMakeOptions never sees the program name or the command.
  const std::vector<std::string_view> arguments(argv + 2, argv + argc);
  const tavimo::ParsedMakeOptions parsed = tavimo::ParseMakeOptions(arguments);
  if (!parsed.options) {
    std::cerr << "tavimo-cli make: " << parsed.error
              << "\n(tavimo-cli make --help lists the options)\n";
    return tavimo::kBadOptions;
  }
  if (parsed.options->help) {
    std::cout << tavimo::MakeUsage() << std::flush;
    // A help text that could not be flushed to standard output ends with status 1.
    return std::cout ? 0 : 1;
  }
  // Standard output closed by a reader that went away is a write that fails, not the end.
  std::signal(SIGPIPE, SIG_IGN);
#ifdef TAVIMO_CLI_WRITES_FILES
  tavimo::EndOnSignalsLeavingNoTemporary();
  // JSON sent to standard output needs no fonts, so Qt starts only when -o names a file.
  const bool writesFiles = !parsed.options->output.empty();
  const auto qt = writesFiles ? StartQtOffscreen() : nullptr;
  if (writesFiles) tavimo::KeepFreedMemoryForReuse();
  // Built even without -o, since RunMake takes a SetFiles regardless of which output it picks.
  QtSetFiles files(runStart);
#else
  NoSetFiles files;
#endif
  // RunMake catches what escapes its own work; the try in main covers what happens before it here.
  return tavimo::RunMake(*parsed.options, files, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // A run with no arguments gets an empty command and reaches the usage error at the end.
  const std::string_view command = argc < 2 ? "" : argv[1];
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    // TAVIMO_VERSION must expand to a string literal to join the two literals around it.
    std::cout << "tavimo-cli " TAVIMO_VERSION "\n";
    return 0;
  }
  if (command == "run") return RunCommand(argc, argv);
  if (command == "make") {
    // What escapes the command itself (its options, Qt's start) still ends it in one line.
    try {
      return MakeCommand(argc, argv);
    } catch (const std::bad_alloc&) {
      std::cerr << "tavimo-cli make: stopped: out of memory; nothing was written\n";
    } catch (const std::exception& fault) {
      std::cerr << "tavimo-cli make: stopped by an internal fault ("
                << tavimo::ShownInMessage(fault.what()) << "); nothing was written\n";
    }
    // Either fault leaves through here with kNotWritten; other thrown types are not caught.
    return tavimo::kNotWritten;
  }
  return UsageError("expected 'run' or 'make' (tavimo-cli --help says more)");
}

/*
 * Builds the application with outputs that scripts can count and read back, then plays scripts
 * against it. Unless folders are asked for, the constructor picks a cancelling printer and an
 * in-memory document sink. It wraps both in counting layers that record into printed_ and
 * documentsMade_, then starts the application. RunScript checks the folders first, plays the
 * script, reports every failed output and turns the outcome into an exit status.
 */
#include "cli/driver.h"

#include <istream>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "script/message_text.h"
#include "script/script_player.h"

namespace tavimo {

namespace {

// The driver's screen: 1920 × 1080 pixels at 15 twips a pixel.
constexpr TwipSize kDriverScreen{28800, 16200};

}  // namespace

// Members are built in declaration order, so random_ exists before application_ takes its source,
// and the tallies exist before the counting wrappers below record into them.
Driver::Driver(const DriverOptions& options, FolderOutputs* folders)
    : random_(options.seed), files_(options.openFile) {
  std::unique_ptr<FolderPrinter> printer = std::make_unique<CancellingPrinter>();
  if (!options.printTo.empty()) {
    if (folders == nullptr) throw std::invalid_argument("printing to a folder is not available");
    printer = folders->PdfPrinter(options.printTo, options.seed.has_value());
  }
  std::unique_ptr<DocumentSink> documents = std::make_unique<MemoryDocumentSink>();
  if (!options.documentsTo.empty()) {
    if (folders == nullptr) throw std::invalid_argument("documents to a folder are not available");
    documents = folders->DocumentFolder(options.documentsTo);
  }
  printer_ = std::make_unique<CountingPrinter>(std::move(printer), printed_);
  // PDF export exists only with a print folder, and it is built on the counting printer.
  if (!options.printTo.empty()) pdf_ = std::make_unique<PrintFolderPdfExport>(*printer_);
  documents_ = std::make_unique<CountingDocumentSink>(std::move(documents), documentsMade_);
  // application_ is declared last, so it is destroyed first, before the printer, sink, clipboard
  // and file chooser it points to.
  application_ = std::make_unique<Application>(random_.Source(), kDriverScreen,
                                               PlatformServices{.printer = printer_.get(),
                                                                .clipboard = &clipboard_,
                                                                .documents = documents_.get(),
                                                                .pdf = pdf_.get(),
                                                                .documentPrinter = printer_.get(),
                                                                .files = &files_});
  application_->Start();
}

Driver::~Driver() = default;

// The dump callback captures this, so a stage must not outlive the driver.
ScriptStage Driver::Stage(std::ostream& out) {
  return {*application_, *application_, out, [this] { return Outputs(); }};
}

// Each call builds a fresh stage over the same application, so lines run one at a time keep the
// application's state between them.
std::optional<std::string> Driver::Execute(std::string_view line, std::ostream& out) {
  ScriptStage stage = Stage(out);
  return PlayScriptLine(line, stage);
}

OutputRecord Driver::Outputs() const {
  return {clipboard_.Text(), printed_.made, documentsMade_.made};
}

int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const DriverOptions& options, FolderOutputs* folders) {
  // Folders are checked before the driver is built, so one that cannot take files stops the run
  // with 2 before anything is printed.
  if (folders != nullptr) {
    for (const auto& [option, folder] : {std::pair{"--print-to", options.printTo},
                                         std::pair{"--documents-to", options.documentsTo}}) {
      if (folder.empty()) continue;
      if (const auto why = folders->ReadyFolder(folder)) {
        err << "tavimo-cli: " << option << " '" << ShownInMessage(folder) << "': " << *why << '\n';
        return 2;
      }
    }
  }
  Driver driver(options, folders);
  ScriptStage stage = driver.Stage(out);
  const std::optional<ScriptStop> stop = PlayScript(script, stage);
  out.flush();
  for (const std::string& failure : driver.PrintFailures()) {
    err << "print job not written: " << failure << '\n';
  }
  for (const std::string& failure : driver.DocumentFailures()) {
    err << "document not written: " << failure << '\n';
  }
  if (stop) {
    err << stop->reason << '\n';
    // A lost dump gives 1, like output that could not be written; any other stop gives 2.
    return stop->cause == ScriptStop::Cause::LostDump ? 1 : 2;
  }
  // Checked after the flush, the stream's state catches any write of a dump that failed along the
  // way.
  if (!out) {
    err << "cannot write the dumps\n";
    return 1;
  }
  const bool allWritten = driver.PrintFailures().empty() && driver.DocumentFailures().empty();
  return allWritten ? 0 : 1;
}

}  // namespace tavimo

#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/driver_services.h"
#include "core/random_source.h"
#include "output/folder_outputs.h"
#include "script/script_player.h"
#include "script/state_dump.h"
#include "ui/application.h"

namespace tavimo {

struct DriverOptions {
  // With a seed, clock readings become a counter, so one script gives the same sheets everywhere.
  std::optional<std::uint64_t> seed;
  std::string printTo;
  std::string documentsTo;
  // The file every file dialog answers with; without it, file dialogs are cancelled.
  std::string openFile{};
};

// Plays the application from script lines instead of a mouse.
class Driver {
 public:
  // folders makes the PDF printer and the document folder that --print-to and --documents-to ask
  // for; without it those options are errors.
  explicit Driver(const DriverOptions& options, FolderOutputs* folders = nullptr);
  ~Driver();

  // Runs one line; returns the reason when the line is an error.
  std::optional<std::string> Execute(std::string_view line, std::ostream& out);
  bool HasEnded() const { return application_->HasEnded(); }
  const Application& App() const { return *application_; }
  OutputRecord Outputs() const;
  // Why each print job and each document that could not be made failed, in order.
  const std::vector<std::string>& PrintFailures() const { return printed_.failures; }
  const std::vector<std::string>& DocumentFailures() const { return documentsMade_.failures; }
  // The driver's application as a stage for scripts, dumping to out.
  ScriptStage Stage(std::ostream& out);

 private:
  RunRandom random_;
  MemoryClipboard clipboard_;
  std::unique_ptr<CountingPrinter> printer_;
  std::unique_ptr<PdfExport> pdf_;  // only with a folder to print to
  std::unique_ptr<DocumentSink> documents_;
  AnsweringFileChooser files_;
  OutputTally printed_;
  OutputTally documentsMade_;
  std::unique_ptr<Application> application_;
};

// Runs a whole script, after making sure its folders can take files: 0 when it ran to its end or
// the program ended with every file written; 1 when a print job or a document could not be
// written (each reason on err) or the dumps could not be; 2 for a folder that cannot take files,
// a script that cannot be read or a line the driver refuses, after which nothing more runs.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const DriverOptions& options, FolderOutputs* folders = nullptr);

}  // namespace tavimo

#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
  // The driver's application as a stage for scripts, dumping to out.
  ScriptStage Stage(std::ostream& out);

 private:
  RunRandom random_;
  MemoryClipboard clipboard_;
  std::unique_ptr<CountingPrinter> printer_;
  std::unique_ptr<PdfExport> pdf_;  // only with a folder to print to
  std::unique_ptr<DocumentSink> documents_;
  AnsweringFileChooser files_;
  int printed_ = 0;
  int documentsMade_ = 0;
  std::unique_ptr<Application> application_;
};

// Runs a whole script: 0 when it ran to its end or the program ended, 2 on an error line.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const DriverOptions& options, FolderOutputs* folders = nullptr);

}  // namespace tavimo

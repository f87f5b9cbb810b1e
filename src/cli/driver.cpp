#include "cli/driver.h"

#include <istream>
#include <ostream>
#include <stdexcept>

#include "cli/script_line.h"
#include "cli/script_target.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

// The driver's screen: 1920 × 1080 pixels at 15 twips a pixel.
constexpr TwipSize kDriverScreen{28800, 16200};

}  // namespace

Driver::Driver(const DriverOptions& options, FolderOutputs* folders) {
  if (options.seed) {
    clock_ = std::make_unique<CountingClock>();
  } else {
    clock_ = std::make_unique<SystemClock>();
  }
  random_ = std::make_unique<RandomSource>(*clock_, options.seed.value_or(UnpredictableSeed()));
  std::unique_ptr<Printer> printer = std::make_unique<CancellingPrinter>();
  if (!options.printTo.empty()) {
    if (folders == nullptr) throw std::invalid_argument("printing to a folder is not available");
    printer = folders->PdfPrinter(options.printTo);
  }
  std::unique_ptr<DocumentSink> documents = std::make_unique<MemoryDocumentSink>();
  if (!options.documentsTo.empty()) {
    if (folders == nullptr) throw std::invalid_argument("documents to a folder are not available");
    documents = folders->DocumentFolder(options.documentsTo);
  }
  printer_ = std::make_unique<CountingPrinter>(std::move(printer), printed_);
  documents_ = std::make_unique<CountingDocumentSink>(std::move(documents), documentsMade_);
  application_ = std::make_unique<Application>(
      *random_, kDriverScreen, PlatformServices{printer_.get(), &clipboard_, documents_.get()});
  application_->Start();
}

Driver::~Driver() = default;

std::optional<std::string> Driver::Execute(std::string_view text, std::ostream& out) {
  auto parsed = ParseScriptLine(text);
  if (auto* error = std::get_if<std::string>(&parsed)) return *error;
  const ScriptLine& line = std::get<ScriptLine>(parsed);
  if (line.verb == ScriptLine::Verb::Skip) return std::nullopt;
  if (line.verb == ScriptLine::Verb::Dump) {
    out << DumpJson(*application_, Outputs()) << '\n';
    return std::nullopt;
  }
  if (auto error = WhyNotPlayable(*application_, line)) return error;
  switch (line.verb) {
    case ScriptLine::Verb::Click:
      application_->Click(line.window, line.control);
      break;
    case ScriptLine::Verb::Type:
      application_->Type(line.window, line.control, FromUtf8(line.text));
      break;
    case ScriptLine::Verb::Blur:
      application_->Blur(line.window, line.control);
      break;
    case ScriptLine::Verb::Close:
      application_->Close(line.window);
      break;
    default:
      break;
  }
  return std::nullopt;
}

OutputRecord Driver::Outputs() const {
  return {clipboard_.Text(), printed_, documentsMade_};
}

int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const DriverOptions& options, FolderOutputs* folders) {
  Driver driver(options, folders);
  std::string line;
  for (long number = 1; !driver.HasEnded() && std::getline(script, line); ++number) {
    if (auto error = driver.Execute(line, out)) {
      out.flush();
      err << "line " << number << ": " << *error << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace tavimo

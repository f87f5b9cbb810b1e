/*
 * Runs the shared Application with services that keep every output, and turns its windows and
 * outputs into JSON for a page. Play feeds one script line, gathers any dump text, and for each
 * new PDF or document output empties the asking window's status line and holds its text in
 * awaited_ until EndOutput writes the page's outcome there. OutputsJson counts each output's pages
 * once into pageCounts_ through LaidOut. LaidOut keeps only the last layout, so successive
 * PagesJson calls for one output and paper reuse it.
 */
#include "web/web_session.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <variant>

#include "core/json_writer.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "output/open_document_text.h"
#include "output/page_json.h"
#include "output/pdf_paper.h"
#include "output/transfer_sheet.h"
#include "script/script_line.h"
#include "script/script_player.h"
#include "script/script_target.h"
#include "script/state_dump.h"
#include "ui/output_messages.h"
#include "web/forms_json.h"

namespace tavimo {

// The layout LaidOut last made, keyed by output index and the paper asked for; an empty paper
// stands for the document's own.
struct WebSession::Laid {
  int output = -1;
  std::optional<PaperSize> paper;
  LaidOutDocument document;
};

namespace {

std::string_view KindName(KeptOutput::Kind kind) {
  switch (kind) {
    case KeptOutput::Kind::Print:
      return "print";
    case KeptOutput::Kind::Pdf:
      return "pdf";
    case KeptOutput::Kind::Preview:
      return "preview";
    case KeptOutput::Kind::Document:
      return "document";
  }
  // Reached only for a value outside the four kinds.
  return "print";
}

// Any other name, the empty one included, gives nullopt, so the output is laid out on the
// document's own paper.
std::optional<PaperSize> PaperNamed(std::string_view name) {
  if (name == "a4") return PaperSize::A4;
  if (name == "b5") return PaperSize::B5;
  return std::nullopt;
}

// The first status bar among the window's controls, found by kind and then reached for writing
// through At by its name; null for no window or no status bar.
Control* StatusLineOf(Form* window) {
  if (window == nullptr) return nullptr;
  for (const Control& control : window->Controls()) {
    if (control.kind == ControlKind::StatusBar) return &window->At(control.name);
  }
  return nullptr;
}

// "written" keeps success, "stopped" becomes a stop, and any other outcome a failure quoting why;
// OutputMessage then words it for a PDF file.
std::u16string PdfMessage(std::string_view outcome, std::string_view why,
                          std::u16string_view done) {
  ServiceResult result = ServiceResult::Success();
  if (outcome == "stopped") {
    result = ServiceResult::Stopped();
  } else if (outcome != "written") {
    result = ServiceResult::Failed(Joined({u"PDFを作れませんでした（", FromUtf8(why), u"）。"}));
  }
  return OutputMessage(result, Output::PdfFile, done);
}

// A document is made at once, with nothing to stop: one not written is one the page could not
// make or hand over.
std::u16string DocumentMessage(std::string_view outcome, std::string_view why,
                               std::u16string_view done) {
  if (outcome == "written") return std::u16string(done);
  // A stop gets a fixed reason; any other outcome passes the page's why on.
  return DocumentNotWrittenMessage(outcome == "stopped" ? u"中止しました" : FromUtf8(why));
}

}  // namespace

// The services are members declared before application_, so they exist when it takes their
// addresses; pdf_ serves both PDF export and preview, printer_ both printer roles.
WebSession::WebSession(std::optional<std::uint64_t> seed, TwipSize screen) : random_(seed) {
  application_ = std::make_unique<Application>(random_.Source(), screen,
                                               PlatformServices{.printer = &printer_,
                                                                .clipboard = &clipboard_,
                                                                .documents = &documents_,
                                                                .pdf = &pdf_,
                                                                .preview = &pdf_,
                                                                .documentPrinter = &printer_,
                                                                .files = &files_});
  application_->Start();
}

WebSession::~WebSession() = default;

std::string WebSession::Play(std::string_view line) {
  std::ostringstream dumps;
  // The dump callback reads Record at the moment of the dump, so a dump line sees the outputs made
  // so far.
  ScriptStage stage{*application_, *application_, dumps, [this] { return Record(); }};
  // Taken before playing, so only the outputs this line makes are awaited.
  const std::size_t outputsBefore = outputs_.size();
  std::optional<std::string> refused = PlayScriptLine(line, stage);
  dumps_ += dumps.str();
  // The line is parsed again only for its window name; a line that does not parse awaits nothing.
  const std::variant<ScriptLine, std::string> parsed = ParseScriptLine(line);
  if (const auto* played = std::get_if<ScriptLine>(&parsed)) {
    AwaitNewOutputs(played->window, outputsBefore);
  }
  return refused.value_or(std::string());
}

// The desktop says a PDF is saved, or a sheet transferred, once its file is written; the page
// writes it after the action, so the window's message waits for the page's word.
void WebSession::AwaitNewOutputs(std::string_view window, std::size_t outputsBefore) {
  // With outputsBefore 2 and four outputs, outputs 2 and 3 are examined.
  for (std::size_t i = outputsBefore; i < outputs_.size(); ++i) {
    const KeptOutput::Kind kind = outputs_[i].kind;
    // Prints and previews wait for no word from the page.
    if (kind != KeptOutput::Kind::Pdf && kind != KeptOutput::Kind::Document) continue;
    Control* status = StatusLineOf(application_->FindWindow(window));
    // The status text is taken out, leaving the line blank until EndOutput, and kept as the
    // message for success; with no status bar it is empty.
    awaited_[static_cast<int>(i)] = {std::string(window),
                                     status ? std::exchange(status->text, {}) : std::u16string()};
  }
}

void WebSession::EndOutput(int output, std::string_view outcome, std::string_view why) {
  const auto awaited = awaited_.find(output);
  // An output never awaited, or already answered, is ignored, so a second call does nothing.
  if (awaited == awaited_.end()) return;
  // If the window is gone, nothing is written, but the output still stops being awaited.
  if (Control* status = StatusLineOf(application_->FindWindow(awaited->second.window))) {
    status->text = outputs_[static_cast<std::size_t>(output)].kind == KeptOutput::Kind::Document
                       ? DocumentMessage(outcome, why, awaited->second.done)
                       : PdfMessage(outcome, why, awaited->second.done);
  }
  awaited_.erase(awaited);
}

std::string WebSession::Type(std::string_view window, std::string_view control,
                             std::string_view text) {
  const ScriptLine line{ScriptLine::Verb::Type, std::string(window), std::string(control),
                        std::string(text)};
  // The same checks as a script "type" line, while the text goes in whole, so many-line text fits.
  if (auto reason = WhyNotPlayable(*application_, line)) return *reason;
  application_->Type(window, control, FromUtf8(text));
  return {};
}

std::string WebSession::TakeDumps() {
  return std::exchange(dumps_, {});
}

std::string WebSession::DumpJson() const {
  return tavimo::DumpJson(*application_, Record());
}

// The counts the driver's dump gives: print jobs and saved PDF files, and documents.
OutputRecord WebSession::Record() const {
  // Previews count in neither total.
  OutputRecord record{clipboard_.Text(), 0, 0};
  for (const KeptOutput& output : outputs_) {
    if (output.kind == KeptOutput::Kind::Print || output.kind == KeptOutput::Kind::Pdf) {
      ++record.printed;
    } else if (output.kind == KeptOutput::Kind::Document) {
      ++record.documents;
    }
  }
  return record;
}

std::string WebSession::FormsJson() const {
  return tavimo::FormsJson(*application_);
}

bool WebSession::HasEnded() const {
  return application_->HasEnded();
}

void WebSession::OfferFile(std::string name, std::string bytes) {
  files_.Offer(std::move(name), std::move(bytes));
}

std::string WebSession::TakeFileAsked() {
  const std::optional<FileChoice> choice = files_.TakeUnansweredChoice();
  // Empty when no dialog went unanswered since the last call; the choice is taken, so a second
  // call is empty too.
  if (!choice) return {};
  JsonWriter json;
  {
    JsonObject object(json);
    object.Key("title").String(choice->title);
    object.Key("kind").String(choice->kind);
    JsonWriter& suffixes = object.Key("suffixes");
    // The suffix list is written as a JSON array by hand, a comma before each entry but the first.
    suffixes.Raw("[");
    for (std::size_t i = 0; i < choice->suffixes.size(); ++i) {
      if (i > 0) suffixes.Raw(",");
      suffixes.String(choice->suffixes[i]);
    }
    suffixes.Raw("]");
    object.Number("maxBytes", static_cast<long long>(choice->maxBytes));
  }
  return json.Take();
}

std::string WebSession::OutputsJson() {
  JsonWriter json;
  json.Raw("[");
  for (std::size_t i = 0; i < outputs_.size(); ++i) {
    if (i > 0) json.Raw(",");
    const KeptOutput& output = outputs_[i];
    JsonObject object(json);
    object.Key("kind").String(KindName(output.kind));
    object.Key("title").String(output.document.title);
    if (output.document.paper) {
      object.Key("paper").String(*output.document.paper == PaperSize::B5 ? "b5" : "a4");
    } else {
      object.Key("paper").Raw("null");
    }
    // Laying a long class set out takes a while: each output is counted once.
    if (pageCounts_.size() <= i) {
      pageCounts_.push_back(output.kind == KeptOutput::Kind::Document
                                ? 0
                                : LaidOut(static_cast<int>(i), std::nullopt).document.pages.size());
    }
    object.Number("pages", static_cast<long long>(pageCounts_[i]));
  }
  json.Raw("]");
  return json.Take();
}

const WebSession::Laid& WebSession::LaidOut(int output, std::optional<PaperSize> paper) {
  // Any change of output or paper lays out again: PagesJson(3, "b5") then PagesJson(3, "") lays
  // out twice.
  if (laid_ == nullptr || laid_->output != output || laid_->paper != paper) {
    const PrintDocument& document = outputs_[static_cast<std::size_t>(output)].document;
    // A copy, so choosing a paper leaves the kept output as it was.
    PrintDocument onPaper = document;
    if (paper) onPaper.paper = paper;
    // A4 is the paper for a document that asks for none.
    laid_ = std::make_unique<Laid>(Laid{output, paper, LayOutOnPdfPaper(onPaper, PaperSize::A4)});
  }
  return *laid_;
}

std::string WebSession::PagesJson(int output, std::string_view paper, int first, int count) {
  // An index out of range, or a document output, gives an empty object.
  if (output < 0 || static_cast<std::size_t>(output) >= outputs_.size() ||
      outputs_[static_cast<std::size_t>(output)].kind == KeptOutput::Kind::Document) {
    return "{}";
  }
  const Laid& laid = LaidOut(output, PaperNamed(paper));
  const std::vector<Page>& pages = laid.document.pages;
  const auto size = static_cast<int>(pages.size());
  // With 5 pages, first 3 and count 4 give from 3 and to 5, pages 3 and 4; first 9 gives an empty
  // slice.
  const int from = std::clamp(first, 0, size);
  const int to = count < 0 ? size : std::clamp(from + count, from, size);
  return tavimo::PagesJson(laid.document.paper,
                           std::vector<Page>(pages.begin() + from, pages.begin() + to));
}

std::string WebSession::OutputText(int output) const {
  // An index out of range gives empty text.
  if (output < 0 || static_cast<std::size_t>(output) >= outputs_.size()) return {};
  return ToUtf8(outputs_[static_cast<std::size_t>(output)].document.text);
}

std::string WebSession::DocumentJson(int output) const {
  if (output < 0 || static_cast<std::size_t>(output) >= outputs_.size() ||
      outputs_[static_cast<std::size_t>(output)].kind != KeptOutput::Kind::Document) {
    return "{}";
  }
  JsonWriter json;
  {
    JsonObject object(json);
    // Every transfer's package goes by the same name.
    object.Key("name").String(kTransferDocumentName);
    JsonWriter& files = object.Key("files");
    files.Raw("[");
    bool first = true;
    for (const PackageFile& file : outputs_[static_cast<std::size_t>(output)].files) {
      // exchange yields true only on the first pass, so a comma precedes every entry but the
      // first.
      if (!std::exchange(first, false)) files.Raw(",");
      JsonObject entry(files);
      entry.Key("name").String(file.name);
      // The file's bytes are written as the entry's JSON string "text".
      entry.Key("text").String(file.bytes);
    }
    files.Raw("]");
  }
  return json.Take();
}

}  // namespace tavimo

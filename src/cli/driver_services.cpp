/*
 * Wraps an inner printer or document sink so that each result passes through Tallied on its way
 * back. A success of a finishing step (ending a print document, printing a whole document, showing
 * a document) adds one to the shared OutputTally. Any failure other than a cancel appends its
 * message as UTF-8. The file chooser reads the file it was built with, or cancels when it has
 * none.
 */
#include "cli/driver_services.h"

#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {

namespace {

ServiceResult Tallied(ServiceResult result, OutputTally& tally, bool makes) {
  if (result.Succeeded()) {
    if (makes) ++tally.made;
  } else if (result.outcome != ServiceResult::Outcome::Cancelled) {
    tally.failures.push_back(ToUtf8(result.message));
  }
  return result;
}

}  // namespace

ServiceResult CountingPrinter::EndDocument() {
  return Tallied(inner_->EndDocument(), tally_, true);
}

ServiceResult CountingPrinter::Print(const PrintDocument& document) {
  return Tallied(inner_->Print(document), tally_, true);
}

ServiceResult CountingDocumentSink::NewDocument(std::u16string_view face) {
  return Tallied(inner_->NewDocument(face), tally_, false);
}

ServiceResult CountingDocumentSink::PasteText(std::u16string_view text) {
  return Tallied(inner_->PasteText(text), tally_, false);
}

ChosenFile AnsweringFileChooser::ChooseAndRead(const FileChoice& choice) {
  if (path_.empty()) return {ServiceResult::Cancelled(), {}, {}};
  return ReadChosenFile(path_, FromUtf8(path_), choice);
}

ServiceResult CountingDocumentSink::Show() {
  return Tallied(inner_->Show(), tally_, true);
}

}  // namespace tavimo

#include "web/kept_outputs.h"

#include <utility>

#include "core/sheet_faces.h"
#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {

namespace {

KeptOutput Kept(KeptOutput::Kind kind, PrintDocument document) {
  KeptOutput output;
  output.kind = kind;
  output.document = std::move(document);
  return output;
}

}  // namespace

ServiceResult KeepingPrinter::ShowSetupDialog() {
  jobs_.clear();
  return ServiceResult::Success();
}

ServiceResult KeepingPrinter::SetFontFace(std::u16string_view face) {
  face_ = face;
  return ServiceResult::Success();
}

ServiceResult KeepingPrinter::SetFontSize(double points) {
  points_ = points;
  return ServiceResult::Success();
}

ServiceResult KeepingPrinter::Print(std::u16string_view text) {
  jobs_.push_back({std::u16string(text), face_, points_});
  return ServiceResult::Success();
}

ServiceResult KeepingPrinter::EndDocument() {
  // Nothing printed means nothing to release: no empty sheet comes out of the printer.
  if (jobs_.empty()) return ServiceResult::Failed(u"印刷する内容がありません。");
  outputs_.push_back(Kept(KeptOutput::Kind::Print, SheetsDocument(std::move(jobs_))));
  jobs_.clear();
  return ServiceResult::Success();
}

ServiceResult KeepingPrinter::Print(const PrintDocument& document) {
  outputs_.push_back(Kept(KeptOutput::Kind::Print, document));
  return ServiceResult::Success();
}

ServiceResult KeepingPdfExport::Save(const PrintDocument& document) {
  outputs_.push_back(Kept(KeptOutput::Kind::Pdf, document));
  return ServiceResult::Success();
}

ServiceResult KeepingPdfExport::Show(const PrintDocument& document) {
  outputs_.push_back(Kept(KeptOutput::Kind::Preview, document));
  return ServiceResult::Success();
}

ServiceResult KeepingDocuments::NewDocument(std::u16string_view face) {
  face_ = face == kFixedPitchGothic ? u"IPAGothic" : u"IPAPGothic";
  pasted_ = false;
  return ServiceResult::Success();
}

ServiceResult KeepingDocuments::PasteText(std::u16string_view text) {
  if (face_.empty()) return ServiceResult::Failed(u"新しい文書がありません。");
  KeptOutput output;
  output.kind = KeptOutput::Kind::Document;
  output.files = OpenDocumentFiles(text, std::exchange(face_, {}));
  outputs_.push_back(std::move(output));
  pasted_ = true;
  return ServiceResult::Success();
}

// The page downloads the document once the action is over, and then says how it went; where the
// browser opens no word processor by itself, the teacher opens the download.
ServiceResult KeepingDocuments::Show() {
  if (!std::exchange(pasted_, false)) return ServiceResult::Failed(u"開く文書がありません。");
  return ServiceResult::Success(Joined({u"開かないときは、ダウンロードした ",
                                        FromUtf8(kTransferDocumentName), u" を開いてください。"}));
}

void OfferedFileChooser::Offer(std::string name, std::string bytes) {
  offered_ = true;
  name_ = std::move(name);
  bytes_ = std::move(bytes);
}

ChosenFile OfferedFileChooser::ChooseAndRead(const FileChoice& choice) {
  if (!offered_) {
    unanswered_ = choice;
    return {ServiceResult::Cancelled(), {}, {}};
  }
  offered_ = false;
  // The page reads the whole file; one larger than the choice allows is refused as the desktop's
  // chooser refuses it.
  if (bytes_.size() > choice.maxBytes) return FileTooLarge(FromUtf8(name_), choice);
  return {ServiceResult::Success(), std::move(name_), std::move(bytes_)};
}

std::optional<FileChoice> OfferedFileChooser::TakeUnansweredChoice() {
  return std::exchange(unanswered_, std::nullopt);
}

}  // namespace tavimo

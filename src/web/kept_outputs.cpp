#include "web/kept_outputs.h"

#include <utility>

#include "core/sheet_text.h"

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

#include "cli/driver_services.h"

#include <fstream>

#include "core/sheet_text.h"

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

ServiceResult MemoryClipboard::Clear() {
  text_.clear();
  return ServiceResult::Success();
}

ServiceResult MemoryClipboard::SetText(std::u16string_view text) {
  text_ = text;
  return ServiceResult::Success();
}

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
  const std::u16string shown = FromUtf8(path_);
  std::ifstream file(path_, std::ios::binary);
  if (!file) return FileNotRead(shown);
  // One byte beyond the limit tells a file that is too large, whatever size it claims.
  std::string bytes(choice.maxBytes + 1, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) return FileNotRead(shown);
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  if (bytes.size() > choice.maxBytes) return FileTooLarge(shown, choice);
  const std::size_t slash = path_.find_last_of('/');
  return {ServiceResult::Success(), slash == std::string::npos ? path_ : path_.substr(slash + 1),
          std::move(bytes)};
}

ServiceResult CountingDocumentSink::Show() {
  return Tallied(inner_->Show(), tally_, true);
}

}  // namespace tavimo

#include "cli/driver_services.h"

#include <fstream>

#include "core/sheet_text.h"

namespace tavimo {

ServiceResult MemoryClipboard::Clear() {
  text_.clear();
  return ServiceResult::Success();
}

ServiceResult MemoryClipboard::SetText(std::u16string_view text) {
  text_ = text;
  return ServiceResult::Success();
}

ServiceResult CountingPrinter::EndDocument() {
  ServiceResult ended = inner_->EndDocument();
  if (ended.Succeeded()) ++count_;
  return ended;
}

ServiceResult CountingPrinter::Print(const PrintDocument& document) {
  ServiceResult printed = inner_->Print(document);
  if (printed.Succeeded()) ++count_;
  return printed;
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
  ServiceResult shown = inner_->Show();
  if (shown.Succeeded()) ++count_;
  return shown;
}

}  // namespace tavimo

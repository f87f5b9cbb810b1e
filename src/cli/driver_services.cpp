#include "cli/driver_services.h"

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

ServiceResult CountingDocumentSink::Show() {
  ServiceResult shown = inner_->Show();
  if (shown.Succeeded()) ++count_;
  return shown;
}

}  // namespace tavimo

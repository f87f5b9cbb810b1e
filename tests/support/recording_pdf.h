#pragma once

#include <vector>

#include "output/document_services.h"
#include "output/print_document.h"

namespace tavimo {

// A PDF export that keeps every document it was given, for tests of the dialogs that save sets.
class RecordingPdf final : public PdfExport {
 public:
  ServiceResult Save(const PrintDocument& document) override {
    saved.push_back(document);
    return ServiceResult::Success();
  }
  std::vector<PrintDocument> saved;
};

}  // namespace tavimo

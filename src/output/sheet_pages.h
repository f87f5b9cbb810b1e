#pragma once

#include <vector>

#include "output/print_sheet.h"
#include "output/service_result.h"

namespace tavimo {

// Both sheets of a main window as pages, each rendered exactly as its print job prints it: page 1
// the problem sheet, page 2 the answer sheet.
using SheetPages = std::vector<PrintJob>;

// Saves the pages as one PDF file where the user chooses; choosing no file is a cancel.
class PdfExport {
 public:
  virtual ~PdfExport() = default;
  virtual ServiceResult Save(const SheetPages& pages) = 0;
};

// Shows the pages as they will come out of the printer, before paper is spent.
class PrintPreview {
 public:
  virtual ~PrintPreview() = default;
  virtual ServiceResult Show(const SheetPages& pages) = 0;
};

}  // namespace tavimo

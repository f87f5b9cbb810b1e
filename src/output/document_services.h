#pragma once

#include <vector>

#include "output/print_document.h"
#include "output/print_sheet.h"
#include "output/service_result.h"

namespace tavimo {

// Both sheets of a main window, each rendered exactly as its print job prints it: page 1 the
// problem sheet, page 2 the answer sheet (a sheet longer than a page runs on).
using SheetPages = std::vector<PrintJob>;

// The sheets as one document, each from the top of a page of its own; a job without a size of its
// own keeps the size of the job before, as printing does.
PrintDocument SheetsDocument(SheetPages sheets);

// Saves a document as one PDF file where the user chooses; choosing no file is a cancel.
class PdfExport {
 public:
  virtual ~PdfExport() = default;
  virtual ServiceResult Save(const PrintDocument& document) = 0;
};

// Shows a document as it will come out of the printer, before paper is spent.
class PrintPreview {
 public:
  virtual ~PrintPreview() = default;
  virtual ServiceResult Show(const PrintDocument& document) = 0;
};

// Prints a whole document after the print-setup dialog; cancelling it is a result of its own.
class DocumentPrinter {
 public:
  virtual ~DocumentPrinter() = default;
  virtual ServiceResult Print(const PrintDocument& document) = 0;
};

}  // namespace tavimo

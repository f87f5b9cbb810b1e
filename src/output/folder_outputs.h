#pragma once

#include <memory>
#include <optional>
#include <string>

#include "output/document_services.h"
#include "output/document_sink.h"
#include "output/printer.h"

namespace tavimo {

// A printer that writes its jobs, and whole documents, into a folder.
class FolderPrinter : public Printer, public DocumentPrinter {
 public:
  using DocumentPrinter::Print;
  using Printer::Print;
};

// Makes the printer and the document sink that write into folders (PDF and OpenDocument files)
// instead of reaching a printer and a word processor; the desktop toolkit draws and writes them,
// so whoever runs the program without a display gets them from outside. The folders may be
// shared: files already in them are never opened, followed or overwritten, and numbering goes on
// after the highest number there.
class FolderOutputs {
 public:
  virtual ~FolderOutputs() = default;
  // Makes the folder when it is missing; the reason when it cannot take files (not a folder, not
  // writable), so that a run can refuse it before it starts.
  virtual std::optional<std::string> ReadyFolder(const std::string& folder) = 0;
  // Confirms the dialog and writes each job as DIR/print-001.pdf, DIR/print-002.pdf, …; with
  // sameBytesEveryRun the PDF files carry a fixed creation time instead of the clock's.
  virtual std::unique_ptr<FolderPrinter> PdfPrinter(const std::string& folder,
                                                    bool sameBytesEveryRun) = 0;
  // Writes each new document as DIR/document-001.odt, DIR/document-002.odt, …
  virtual std::unique_ptr<DocumentSink> DocumentFolder(const std::string& folder) = 0;
};

}  // namespace tavimo

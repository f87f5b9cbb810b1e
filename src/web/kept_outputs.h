#pragma once

#include <optional>
#include <string>
#include <vector>

#include "output/document_services.h"
#include "output/document_sink.h"
#include "output/file_chooser.h"
#include "output/open_document_text.h"
#include "output/print_sheet.h"
#include "output/printer.h"

namespace tavimo {

// What the program handed to a platform service, kept for the page that runs it to show, print or
// save: a document to print, to save as PDF or to preview, or the files of a word processor's
// document to download.
struct KeptOutput {
  enum class Kind { Print, Pdf, Preview, Document };
  Kind kind = Kind::Print;
  PrintDocument document;
  std::vector<PackageFile> files;  // of a Document
};

// Every output of a run, in the order made.
using KeptOutputs = std::vector<KeptOutput>;

// The platform services of a program run inside a page: each keeps what it is given, and the page
// asks the user (the browser's print dialog, a download) once the action is over. The print setup
// therefore always goes on, and a print job is the sheets printed up to its end.
class KeepingPrinter final : public Printer, public DocumentPrinter {
 public:
  explicit KeepingPrinter(KeptOutputs& outputs) : outputs_(outputs) {}
  ServiceResult ShowSetupDialog() override;
  ServiceResult SetFontFace(std::u16string_view face) override;
  ServiceResult SetFontSize(double points) override;
  ServiceResult Print(std::u16string_view text) override;
  ServiceResult EndDocument() override;
  ServiceResult Print(const PrintDocument& document) override;

 private:
  KeptOutputs& outputs_;
  std::vector<PrintJob> jobs_;
  std::u16string face_;
  double points_ = 0;
};

class KeepingPdfExport final : public PdfExport, public PrintPreview {
 public:
  explicit KeepingPdfExport(KeptOutputs& outputs) : outputs_(outputs) {}
  ServiceResult Save(const PrintDocument& document) override;
  ServiceResult Show(const PrintDocument& document) override;

 private:
  KeptOutputs& outputs_;
};

// The word processor of a page is the teacher's own, on whatever device: each transfer keeps the
// files of its OpenDocument text for the page to download, in the face the desktop sets the sheet
// in where Debian's faces are installed, the face the page's PDFs embed.
class KeepingDocuments final : public DocumentSink {
 public:
  explicit KeepingDocuments(KeptOutputs& outputs) : outputs_(outputs) {}
  ServiceResult NewDocument(std::u16string_view face) override;
  ServiceResult PasteText(std::u16string_view text) override;
  ServiceResult Show() override;

 private:
  KeptOutputs& outputs_;
  std::u16string face_;
  bool pasted_ = false;
};

// The browser's file chooser runs before the action that reads the file: the page offers the file
// it read, and the next file dialog answers with it (once); without one, the dialog is cancelled,
// and the choice it asked for is kept for the page to open the browser's chooser with and play
// the action again.
class OfferedFileChooser final : public FileChooser {
 public:
  void Offer(std::string name, std::string bytes);
  ChosenFile ChooseAndRead(const FileChoice& choice) override;
  // The choice of the last dialog that found no file offered, once; nothing after that.
  std::optional<FileChoice> TakeUnansweredChoice();

 private:
  std::optional<FileChoice> unanswered_;
  bool offered_ = false;
  std::string name_;
  std::string bytes_;
};

}  // namespace tavimo

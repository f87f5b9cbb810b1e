#pragma once

#include <memory>
#include <string>
#include <vector>

#include "output/document_services.h"
#include "output/document_sink.h"
#include "output/file_chooser.h"
#include "output/folder_outputs.h"
#include "output/memory_clipboard.h"
#include "output/printer.h"

namespace tavimo {

// Without a place to print to, the printer dialog is cancelled, so nothing is printed.
class CancellingPrinter final : public FolderPrinter {
 public:
  ServiceResult ShowSetupDialog() override { return ServiceResult::Cancelled(); }
  ServiceResult SetFontFace(std::u16string_view) override { return ServiceResult::Success(); }
  ServiceResult SetFontSize(double) override { return ServiceResult::Success(); }
  ServiceResult Print(std::u16string_view) override { return ServiceResult::Success(); }
  ServiceResult EndDocument() override { return ServiceResult::Success(); }
  ServiceResult Print(const PrintDocument&) override { return ServiceResult::Cancelled(); }
};

// Without a folder for documents, each transfer makes a document that lives only in the driver.
class MemoryDocumentSink final : public DocumentSink {
 public:
  ServiceResult NewDocument(std::u16string_view) override { return ServiceResult::Success(); }
  ServiceResult PasteText(std::u16string_view) override { return ServiceResult::Success(); }
  ServiceResult Show() override { return ServiceResult::Success(); }
};

// What became of the outputs the run asked for: how many were made whole, and why each one that
// failed did.
struct OutputTally {
  int made = 0;
  std::vector<std::string> failures;  // UTF-8
};

// Counts the print jobs that reach the end of their document, and the whole documents printed;
// a job whose document cannot be ended (its file not written) is not counted but noted.
class CountingPrinter final : public FolderPrinter {
 public:
  CountingPrinter(std::unique_ptr<FolderPrinter> inner, OutputTally& tally)
      : inner_(std::move(inner)), tally_(tally) {}
  ServiceResult ShowSetupDialog() override { return inner_->ShowSetupDialog(); }
  ServiceResult SetFontFace(std::u16string_view face) override { return inner_->SetFontFace(face); }
  ServiceResult SetFontSize(double points) override { return inner_->SetFontSize(points); }
  ServiceResult Print(std::u16string_view text) override { return inner_->Print(text); }
  ServiceResult EndDocument() override;
  ServiceResult Print(const PrintDocument& document) override;

 private:
  std::unique_ptr<FolderPrinter> inner_;
  OutputTally& tally_;
};

// With a folder to print to, a PDF is saved there as the next print job (print-NNN.pdf, and its
// text twin as print-NNN.txt), counted with the others: scripts cannot answer a file dialog.
class PrintFolderPdfExport final : public PdfExport {
 public:
  explicit PrintFolderPdfExport(DocumentPrinter& printer) : printer_(printer) {}
  ServiceResult Save(const PrintDocument& document) override { return printer_.Print(document); }

 private:
  DocumentPrinter& printer_;
};

// The driver's answer to a file dialog: the file of --open-file, read whole (unless larger than the
// dialog allows), every time; without one, the dialog is cancelled.
class AnsweringFileChooser final : public FileChooser {
 public:
  explicit AnsweringFileChooser(std::string path) : path_(std::move(path)) {}
  ChosenFile ChooseAndRead(const FileChoice& choice) override;

 private:
  std::string path_;
};

// Counts the documents that are handed over whole, and notes why any step of one failed.
class CountingDocumentSink final : public DocumentSink {
 public:
  CountingDocumentSink(std::unique_ptr<DocumentSink> inner, OutputTally& tally)
      : inner_(std::move(inner)), tally_(tally) {}
  ServiceResult NewDocument(std::u16string_view face) override;
  ServiceResult PasteText(std::u16string_view text) override;
  ServiceResult Show() override;

 private:
  std::unique_ptr<DocumentSink> inner_;
  OutputTally& tally_;
};

}  // namespace tavimo

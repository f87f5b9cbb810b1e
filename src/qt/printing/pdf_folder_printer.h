#pragma once

#include <QDateTime>
#include <QPageSize>
#include <QString>

#include "output/folder_outputs.h"
#include "qt/files/numbered_folder.h"
#include "qt/printing/printer_steps.h"

namespace tavimo {

// A printer whose setup dialog is always confirmed and whose jobs become PDF files in a folder:
// FOLDER/print-001.pdf, FOLDER/print-002.pdf, … on the paper given (or the one a document asks
// for), drawn as the system printer draws them, numbered after the files already there
// (NumberedFolder). A job is drawn in memory and written when it ends, whole or not at all; a
// whole document that has a plain-text twin gets FOLDER/print-NNN.txt beside its PDF. Same
// document, same bytes: when a creation time is given, the PDF carries it instead of the clock's.
class PdfFolderPrinter final : public FolderPrinter {
 public:
  PdfFolderPrinter(QString folder, QPageSize paper, FontFaces& faces,
                   std::optional<QDateTime> created = std::nullopt,
                   const FileBytes& disk = DiskBytes());

  ServiceResult ShowSetupDialog() override;
  ServiceResult SetFontFace(std::u16string_view face) override { return steps_.SetFontFace(face); }
  ServiceResult SetFontSize(double points) override { return steps_.SetFontSize(points); }
  ServiceResult Print(std::u16string_view text) override;
  ServiceResult EndDocument() override;

  // DocumentPrinter
  ServiceResult Print(const PrintDocument& document) override;

 private:
  ServiceResult Write(const PrintDocument& document);

  NumberedFolder folder_;
  QPageSize paper_;
  FontFaces& faces_;
  std::optional<QDateTime> created_;
  PrinterSteps steps_;
  bool inJob_ = false;
  SheetPages texts_;
};

}  // namespace tavimo

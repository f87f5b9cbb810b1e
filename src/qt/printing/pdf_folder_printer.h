#pragma once

#include <QPageSize>
#include <QString>

#include "output/folder_outputs.h"
#include "qt/printing/printer_steps.h"

namespace tavimo {

// A printer whose setup dialog is always confirmed and whose jobs become PDF files in a folder:
// FOLDER/print-001.pdf, FOLDER/print-002.pdf, … on the paper given (or the one a document asks
// for), drawn as the system printer draws them. A job is drawn in memory and written when it
// ends, whole or not at all; a whole document that has a plain-text twin gets FOLDER/print-NNN.txt
// beside its PDF.
class PdfFolderPrinter final : public FolderPrinter {
 public:
  PdfFolderPrinter(QString folder, QPageSize paper, FontFaces& faces);

  ServiceResult ShowSetupDialog() override;
  ServiceResult SetFontFace(std::u16string_view face) override { return steps_.SetFontFace(face); }
  ServiceResult SetFontSize(double points) override { return steps_.SetFontSize(points); }
  ServiceResult Print(std::u16string_view text) override;
  ServiceResult EndDocument() override;

  // DocumentPrinter
  ServiceResult Print(const PrintDocument& document) override;

 private:
  // The name of the next job's files, without its suffix; the folder is made when missing.
  std::optional<QString> NextJob();
  ServiceResult WritePdf(const QString& job, const PrintDocument& document);

  QString folder_;
  QPageSize paper_;
  FontFaces& faces_;
  PrinterSteps steps_;
  std::optional<QString> job_;
  SheetPages texts_;
  int jobs_ = 0;
};

}  // namespace tavimo

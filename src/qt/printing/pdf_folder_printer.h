#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <memory>

#include "output/printer.h"
#include "qt/printing/printer_steps.h"

namespace tavimo {

// A printer whose setup dialog is always confirmed and whose jobs become PDF files in a folder:
// FOLDER/print-001.pdf, FOLDER/print-002.pdf, … on the paper given, drawn as the system printer
// draws them.
class PdfFolderPrinter final : public Printer {
 public:
  PdfFolderPrinter(QString folder, QPageSize paper, FontFaces& faces);

  ServiceResult ShowSetupDialog() override;
  ServiceResult SetFontFace(std::u16string_view face) override { return steps_.SetFontFace(face); }
  ServiceResult SetFontSize(double points) override { return steps_.SetFontSize(points); }
  ServiceResult Print(std::u16string_view text) override;
  ServiceResult EndDocument() override { return steps_.EndDocument(); }

 private:
  QString folder_;
  QPageSize paper_;
  PrinterSteps steps_;
  std::unique_ptr<QPrinter> printer_;
  int jobs_ = 0;
};

// Sets the printer up to write a PDF file on the paper given, portrait.
void PrintToPdfFile(QPrinter& printer, const QString& path, const QPageSize& paper);

}  // namespace tavimo

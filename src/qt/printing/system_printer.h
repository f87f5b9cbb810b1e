#pragma once

#include <QPrinter>
#include <functional>

#include "output/document_services.h"
#include "output/printer.h"
#include "qt/files/whole_file.h"
#include "qt/printing/document_pdf.h"
#include "qt/printing/printer_steps.h"

class QWidget;

namespace tavimo {

// The system printer behind the print-setup dialog: the user picks the printer, its paper and
// orientation, and every later job goes there. The printer is shared with the preview, which so
// shows the paper the user chose. It prints a sheet step by step, or a whole document at once.
class SystemPrinter final : public Printer, public DocumentPrinter {
 public:
  // parent gives the window the dialog belongs to when it opens (null: none). progressFor gives
  // the progress of drawing a document (a progress bar over the window unless a test says
  // otherwise).
  SystemPrinter(QPrinter& printer, FontFaces& faces, std::function<QWidget*()> parent,
                const FileBytes& disk = DiskBytes(),
                std::function<PageProgress(QWidget*)> progressFor = {});

  ServiceResult ShowSetupDialog() override;
  ServiceResult SetFontFace(std::u16string_view face) override { return steps_.SetFontFace(face); }
  ServiceResult SetFontSize(double points) override { return steps_.SetFontSize(points); }
  ServiceResult Print(std::u16string_view text) override;
  ServiceResult EndDocument() override;

  // DocumentPrinter: the setup dialog, offering the document's own paper when it has one, then
  // every page of the document, a long one with its progress and a way to stop it. Stopped, it
  // leaves no print job and no file.
  ServiceResult Print(const PrintDocument& document) override;

 private:
  // Whether the user chose a PDF file in the dialog rather than a printer. QPrinter would write
  // such a file as it draws, straight under its name, and say nothing when the disk is full; the
  // job is drawn in memory instead and written whole or not at all.
  bool PrintsToFile() const;
  ServiceResult WriteFile(const PdfDrawing& pdf);

  QPrinter& printer_;
  FontFaces& faces_;
  PrinterSteps steps_;
  std::function<QWidget*()> parent_;
  const FileBytes& disk_;
  std::function<PageProgress(QWidget*)> progressFor_;
  SheetPages fileTexts_;
};

}  // namespace tavimo

#pragma once

#include <QPrinter>
#include <memory>

#include "output/platform_services.h"
#include "qt/documents/system_clipboard.h"
#include "qt/documents/word_processor_sink.h"
#include "qt/files/dialog_folder.h"
#include "qt/files/file_dialog_chooser.h"
#include "qt/font_faces.h"
#include "qt/printing/pdf_file_export.h"
#include "qt/printing/print_preview_dialog.h"
#include "qt/printing/system_printer.h"

namespace tavimo {

// The platform services of the desktop program: the system printer and its preview (sharing the
// printer and paper the user chose), the clipboard, the word processor, the PDF file and the file
// dialog that opens a list of names. Their dialogs belong to the window the user is working in,
// and the file dialogs open where the user last chose a file in any of them. The printer is reached
// only when the user first prints or previews: opening the print system (its plugins, the print
// server) at start-up would cost every start time and memory for a command that many sessions never
// use.
class DesktopServices final : private Printer, private PrintPreview, private DocumentPrinter {
 public:
  // answerFile, when given, is the file that the file dialogs answer with, without asking.
  explicit DesktopServices(const QString& answerFile = {});
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  PlatformServices Services();

 private:
  // Printer, PrintPreview and DocumentPrinter, handed on to the system printer and the preview once
  // they exist.
  ServiceResult ShowSetupDialog() override { return SystemPrinterInUse().ShowSetupDialog(); }
  ServiceResult SetFontFace(std::u16string_view face) override {
    return SystemPrinterInUse().SetFontFace(face);
  }
  ServiceResult SetFontSize(double points) override {
    return SystemPrinterInUse().SetFontSize(points);
  }
  ServiceResult Print(std::u16string_view text) override {
    return SystemPrinterInUse().Print(text);
  }
  ServiceResult EndDocument() override { return SystemPrinterInUse().EndDocument(); }
  ServiceResult Show(const PrintDocument& document) override {
    return PreviewInUse().Show(document);
  }
  ServiceResult Print(const PrintDocument& document) override {
    return SystemPrinterInUse().Print(document);
  }

  QPrinter& ChosenPrinter();
  SystemPrinter& SystemPrinterInUse();
  PrintPreviewDialog& PreviewInUse();

  FontFaces faces_;
  DialogFolder folder_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<SystemPrinter> systemPrinter_;
  std::unique_ptr<PrintPreviewDialog> preview_;
  SystemClipboard clipboard_;
  WordProcessorSink wordProcessor_;
  PdfFileExport pdf_;
  FileDialogChooser files_;
};

}  // namespace tavimo

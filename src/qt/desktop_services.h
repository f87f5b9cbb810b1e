#pragma once

#include <QPrinter>

#include "output/platform_services.h"
#include "qt/font_faces.h"
#include "qt/pdf_file_export.h"
#include "qt/print_preview_dialog.h"
#include "qt/system_clipboard.h"
#include "qt/system_printer.h"
#include "qt/word_processor_sink.h"

namespace tavimo {

// The platform services of the desktop program: the system printer and its preview (sharing the
// printer and paper the user chose), the clipboard, the word processor and the PDF file. Their
// dialogs belong to the window the user is working in.
class DesktopServices {
 public:
  DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  PlatformServices Services();

 private:
  FontFaces faces_;
  QPrinter printer_{QPrinter::HighResolution};
  SystemPrinter systemPrinter_;
  SystemClipboard clipboard_;
  WordProcessorSink wordProcessor_;
  PdfFileExport pdf_;
  PrintPreviewDialog preview_;
};

}  // namespace tavimo

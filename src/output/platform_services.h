#pragma once

#include "output/clipboard.h"
#include "output/document_services.h"
#include "output/document_sink.h"
#include "output/file_chooser.h"
#include "output/printer.h"

namespace tavimo {

// The platform services a run is given; a missing one acts as if the user could not reach it
// (no printer: nothing is printed; no word processor: the user is told).
struct PlatformServices {
  Printer* printer = nullptr;
  Clipboard* clipboard = nullptr;
  DocumentSink* documents = nullptr;
  PdfExport* pdf = nullptr;
  PrintPreview* preview = nullptr;
  DocumentPrinter* documentPrinter = nullptr;
  FileChooser* files = nullptr;
};

}  // namespace tavimo

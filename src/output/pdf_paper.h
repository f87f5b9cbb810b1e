#pragma once

#include <vector>

#include "output/page_model.h"
#include "output/print_document.h"

namespace tavimo {

// A sheet of A4 or B5 as a PDF file has it: portrait, in whole points, printable to its edges.
Paper PdfPaper(PaperSize size);

// A document laid out on its own paper (the given one when it asks for none), its texts measured
// in the designed faces: the pages every platform draws.
struct LaidOutDocument {
  Paper paper;
  std::vector<Page> pages;
};
LaidOutDocument LayOutOnPdfPaper(const PrintDocument& document, PaperSize otherwise);

}  // namespace tavimo

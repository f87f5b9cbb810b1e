/*
 * Gives A4 or B5 as PDF paper, and lays a document out on it.
 */
#include "output/pdf_paper.h"

#include "output/designed_widths.h"

namespace tavimo {

Paper PdfPaper(PaperSize size) {
  // B5 is 516 by 729 points; any other size gets A4's 595 by 842. No edge is kept unprintable.
  if (size == PaperSize::B5) return {516, 729, 0, 0, 0, 0};
  return {595, 842, 0, 0, 0, 0};
}

LaidOutDocument LayOutOnPdfPaper(const PrintDocument& document, PaperSize otherwise) {
  LaidOutDocument laidOut{PdfPaper(document.paper.value_or(otherwise)), {}};
  DesignedTextWidths widths;
  // A document without layOut comes out with no pages.
  if (document.layOut) laidOut.pages = document.layOut(laidOut.paper, widths);
  return laidOut;
}

}  // namespace tavimo

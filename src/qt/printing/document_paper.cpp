/*
 * Sets the printer to a document's paper, in portrait, for as long as the object lives, and
 * restores the earlier layout when it is destroyed.
 */
#include "qt/printing/document_paper.h"

#include <QPrinter>

#include "qt/printing/document_pdf.h"

namespace tavimo {

DocumentPaper::DocumentPaper(QPrinter& printer, const PrintDocument& document) : printer_(printer) {
  if (!document.paper) return;
  // Kept only when the paper changes, so the destructor restores nothing otherwise.
  earlier_ = printer.pageLayout();
  printer.setPageSize(PageSizeFor(document, printer.pageLayout().pageSize()));
  printer.setPageOrientation(QPageLayout::Portrait);
}

DocumentPaper::~DocumentPaper() {
  if (earlier_) printer_.setPageLayout(*earlier_);
}

}  // namespace tavimo

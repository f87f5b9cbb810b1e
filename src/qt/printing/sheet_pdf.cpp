#include "qt/printing/sheet_pdf.h"

#include <QPrinter>

#include "qt/printing/pdf_folder_printer.h"
#include "qt/printing/printer_steps.h"
#include "qt/printing/sheet_page_painter.h"
#include "qt/qt_text.h"

namespace tavimo {

ServiceResult DrawSheetPages(QPrinter& printer, const SheetPages& pages, FontFaces& faces) {
  SheetPagePainter painter(printer, faces);
  // A page without a size of its own keeps the size of the page before, as printing does.
  double points = kStartingPoints;
  for (const PrintJob& page : pages) {
    if (page.points > 0) points = page.points;
    if (!painter.Draw(page.text, page.face, points)) {
      return ServiceResult::Failed(u"ページを描けません。");
    }
  }
  if (!painter.End()) return ServiceResult::Failed(u"ページを書き終えられません。");
  return ServiceResult::Success();
}

ServiceResult WriteSheetPdf(const QString& path, const SheetPages& pages, const QPageSize& paper,
                            FontFaces& faces) {
  QPrinter printer(QPrinter::HighResolution);
  PrintToPdfFile(printer, path, paper);
  ServiceResult drawn = DrawSheetPages(printer, pages, faces);
  if (!drawn.Succeeded()) {
    return ServiceResult::Failed(u"PDFを保存できません（" + FromQString(path) + u"）。");
  }
  return drawn;
}

}  // namespace tavimo

/*
 * Paints sheet pages, one print job after another. Each job is laid out with text widths measured
 * on the device and painted through one PagePainter, and then the document is ended. WriteSheetPdf
 * aims a high-resolution QPrinter at a PDF file and reports any failure together with the file's
 * path.
 */
#include "qt/printing/sheet_pdf.h"

#include <QPrinter>

#include "output/page_layout.h"
#include "qt/printing/page_painter.h"
#include "qt/printing/pdf_folder_printer.h"
#include "qt/printing/printer_steps.h"
#include "qt/qt_text.h"

namespace tavimo {

ServiceResult DrawSheetPages(QPagedPaintDevice& device, const SheetPages& pages, FontFaces& faces) {
  PagePainter painter(device, faces);
  DeviceTextWidths widths(device, faces);
  const Paper paper = PaperOf(device);
  // A page without a size of its own keeps the size of the page before, as printing does.
  double points = kStartingPoints;
  for (const PrintJob& job : pages) {
    // A size of zero or less keeps the previous job's size; before any job sets one, the starting
    // size applies.
    if (job.points > 0) points = job.points;
    for (const Page& page : PrintTextPages(job.text, job.face, points, paper, widths)) {
      if (!painter.Paint(page)) return ServiceResult::Failed(u"ページを描けません。");
    }
  }
  // Ending is what finishes the file or releases the job, so its failure fails the whole.
  if (!painter.End()) return ServiceResult::Failed(u"ページを書き終えられません。");
  return ServiceResult::Success();
}

ServiceResult WriteSheetPdf(const QString& path, const SheetPages& pages, const QPageSize& paper,
                            FontFaces& faces) {
  QPrinter printer(QPrinter::HighResolution);
  PrintToPdfFile(printer, path, paper);
  ServiceResult drawn = DrawSheetPages(printer, pages, faces);
  // Any failure, of drawing or of ending, becomes one message naming the path.
  if (!drawn.Succeeded()) {
    return ServiceResult::Failed(u"PDFを保存できません（" + FromQString(path) + u"）。");
  }
  return drawn;
}

}  // namespace tavimo

/*
 * Draws print documents page by page through PagePainter, either on any paged device or into a PDF
 * held in memory. DrawDocument lays the document out once on the device's paper, reports progress
 * before the first page and after each page, and ends the painter. The PDF paths wrap it in a
 * QPdfWriter over a buffer, set the paper or layout through a set-up callback, and hand back bytes
 * only when drawing succeeded.
 */
#include "qt/printing/document_pdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include "output/designed_widths.h"
#include "qt/printing/page_painter.h"
#include "qt/printing/pdf_creation_date.h"
#include "qt/qt_text.h"

namespace tavimo {

ServiceResult DrawDocument(QPagedPaintDevice& device, const PrintDocument& document,
                           FontFaces& faces, const PageProgress& progress) {
  PagePainter painter(device, faces);
  DesignedTextWidths widths;
  const std::vector<Page> pages =
      document.layOut ? document.layOut(PaperOf(device), widths) : std::vector<Page>{};
  const int count = static_cast<int>(pages.size());
  // Progress first hears (0, count); stopping here returns before the painter has begun.
  if (progress && !progress(0, count)) return ServiceResult::Stopped();
  // A document without pages still comes out as one empty page, as an empty sheet does.
  if (pages.empty() && !painter.Paint(Page{})) {
    return ServiceResult::Failed(u"ページを描けません。");
  }
  for (int i = 0; i < count; ++i) {
    if (!painter.Paint(pages[static_cast<std::size_t>(i)])) {
      return ServiceResult::Failed(u"ページを描けません。");
    }
    // For 3 pages progress hears (0,3), (1,3), (2,3), (3,3). On a stop, the pages drawn so far are
    // ended as usual.
    if (progress && !progress(i + 1, count)) {
      painter.End();
      return ServiceResult::Stopped();
    }
  }
  if (!painter.End()) return ServiceResult::Failed(u"ページを書き終えられません。");
  return ServiceResult::Success();
}

QPageSize PageSizeOf(PaperSize paper) {
  switch (paper) {
    case PaperSize::A4:
      return QPageSize(QPageSize::A4);
    case PaperSize::B5:
      return QPageSize(QPageSize::JisB5);
  }
  // Reached only for a value outside the listed cases; it falls back to A4.
  return QPageSize(QPageSize::A4);
}

QPageSize PageSizeFor(const PrintDocument& document, const QPageSize& otherwise) {
  if (!document.paper) return otherwise;
  return PageSizeOf(*document.paper);
}

namespace {

PdfDrawing DrawnPdf(const PrintDocument& document, FontFaces& faces,
                    const std::function<void(QPdfWriter&)>& setUp, const PageProgress& progress) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  ServiceResult drawn;
  {
    // Its own scope destroys the writer before buffer.data() is read.
    QPdfWriter pdf(&buffer);
    // As fine as a printer's high resolution, so that a PDF and a print come out alike.
    pdf.setResolution(1200);
    // Runs before drawing, so the page size or layout is in place when the painter begins.
    setUp(pdf);
    pdf.setTitle(ToQString(document.title));
    pdf.setCreator(QStringLiteral("Tavimo"));
    drawn = DrawDocument(pdf, document, faces, progress);
  }
  // A failed or stopped drawing hands back no bytes, even if pages were written.
  if (!drawn.Succeeded()) return {drawn, {}};
  return {drawn, buffer.data()};
}

void SetPortrait(QPdfWriter& writer, const QPageSize& paper) {
  writer.setPageSize(paper);
  writer.setPageOrientation(QPageLayout::Portrait);
}

}  // namespace

PdfDrawing DrawPdf(const PrintDocument& document, const QPageSize& paper, FontFaces& faces,
                   const PageProgress& progress) {
  return DrawnPdf(
      document, faces, [&](QPdfWriter& writer) { SetPortrait(writer, paper); }, progress);
}

std::optional<QByteArray> DocumentPdf(const PrintDocument& document, const QPageSize& paper,
                                      FontFaces& faces, const std::optional<QDateTime>& created) {
  PdfDrawing drawing = DrawPdf(document, paper, faces, {});
  if (!drawing.result.Succeeded()) return std::nullopt;
  // With a fixed time given, the bytes pass through WithCreationDate; otherwise they keep the date
  // the writer set.
  if (created) return WithCreationDate(drawing.bytes, *created);
  return std::move(drawing.bytes);
}

PdfDrawing DrawPdf(const PrintDocument& document, const QPageLayout& layout, FontFaces& faces,
                   const PageProgress& progress) {
  // The layout is used as given, orientation and margins included, whereas SetPortrait forces
  // portrait.
  return DrawnPdf(
      document, faces, [&](QPdfWriter& writer) { writer.setPageLayout(layout); }, progress);
}

}  // namespace tavimo

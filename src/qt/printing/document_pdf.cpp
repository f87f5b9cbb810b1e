#include "qt/printing/document_pdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include "qt/printing/page_painter.h"
#include "qt/printing/pdf_creation_date.h"
#include "qt/qt_text.h"

namespace tavimo {

ServiceResult DrawDocument(QPagedPaintDevice& device, const PrintDocument& document,
                           FontFaces& faces) {
  PagePainter painter(device, faces);
  DeviceTextWidths widths(device, faces);
  const std::vector<Page> pages =
      document.layOut ? document.layOut(PaperOf(device), widths) : std::vector<Page>{};
  // A document without pages still comes out as one empty page, as an empty sheet does.
  if (pages.empty() && !painter.Paint(Page{})) {
    return ServiceResult::Failed(u"ページを描けません。");
  }
  for (const Page& page : pages) {
    if (!painter.Paint(page)) return ServiceResult::Failed(u"ページを描けません。");
  }
  if (!painter.End()) return ServiceResult::Failed(u"ページを書き終えられません。");
  return ServiceResult::Success();
}

namespace {

std::optional<QByteArray> DrawnPdf(const PrintDocument& document, FontFaces& faces,
                                   const std::function<void(QPdfWriter&)>& setUp) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    // As fine as a printer's high resolution, so that a PDF and a print come out alike.
    pdf.setResolution(1200);
    setUp(pdf);
    pdf.setTitle(ToQString(document.title));
    pdf.setCreator(QStringLiteral("Tavimo"));
    if (!DrawDocument(pdf, document, faces).Succeeded()) return std::nullopt;
  }
  return buffer.data();
}

}  // namespace

std::optional<QByteArray> DocumentPdf(const PrintDocument& document, const QPageSize& paper,
                                      FontFaces& faces, const std::optional<QDateTime>& created) {
  const std::optional<QByteArray> pdf = DrawnPdf(document, faces, [&](QPdfWriter& writer) {
    writer.setPageSize(paper);
    writer.setPageOrientation(QPageLayout::Portrait);
  });
  if (pdf && created) return WithCreationDate(*pdf, *created);
  return pdf;
}

std::optional<QByteArray> DocumentPdf(const PrintDocument& document, const QPageLayout& layout,
                                      FontFaces& faces) {
  return DrawnPdf(document, faces, [&](QPdfWriter& writer) { writer.setPageLayout(layout); });
}

}  // namespace tavimo

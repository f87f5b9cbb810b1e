#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <functional>
#include <optional>

#include "output/print_document.h"
#include "output/service_result.h"
#include "qt/font_faces.h"

class QPagedPaintDevice;

namespace tavimo {

// Told after each page how many of the document's pages are drawn; answers whether to go on.
using PageProgress = std::function<bool(int drawn, int pages)>;

// Lays the document out on the device's paper and draws every page of it. Stopped by progress, it
// ends the drawing where it stopped and is Stopped. The device is ended as usual rather than
// aborted: no device here can withdraw a job it has begun (Qt's PDF and CUPS engines hand the
// pages on all the same), and a print preview's engine, aborted, frees pages it still lists, which
// its next drawing frees again. Whatever must not go out stopped is drawn in memory first.
ServiceResult DrawDocument(QPagedPaintDevice& device, const PrintDocument& document,
                           FontFaces& faces, const PageProgress& progress = {});

// The page size of a paper: A4, or JIS B5.
QPageSize PageSizeOf(PaperSize paper);

// The paper the document asks for, or the given one when it asks for none.
QPageSize PageSizeFor(const PrintDocument& document, const QPageSize& otherwise);

// The document as one PDF file's bytes, portrait on the paper given, drawn in memory: nothing
// reaches a file or the print system until it is whole. The file says it was made at created
// when that is given (so that a seeded run gives the same bytes every time), at the clock's time
// otherwise. Nothing when it cannot be drawn.
std::optional<QByteArray> DocumentPdf(const PrintDocument& document, const QPageSize& paper,
                                      FontFaces& faces,
                                      const std::optional<QDateTime>& created = std::nullopt);

// The same, told how far it got: the bytes when drawn whole, else why not (or that progress
// stopped it).
struct PdfDrawing {
  ServiceResult result;
  QByteArray bytes;
};
PdfDrawing DrawPdf(const PrintDocument& document, const QPageSize& paper, FontFaces& faces,
                   const PageProgress& progress);
// The same on a page layout (paper, orientation, margins): that of a printer the user set up.
PdfDrawing DrawPdf(const PrintDocument& document, const QPageLayout& layout, FontFaces& faces,
                   const PageProgress& progress);

}  // namespace tavimo

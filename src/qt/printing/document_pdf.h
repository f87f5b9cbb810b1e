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

// Lays the document out on the device's paper and draws every page of it.
ServiceResult DrawDocument(QPagedPaintDevice& device, const PrintDocument& document,
                           FontFaces& faces);

// The document as one PDF file's bytes, portrait on the paper given, drawn in memory: nothing
// reaches a file or the print system until it is whole. The file says it was made at created
// when that is given (so that a seeded run gives the same bytes every time), at the clock's time
// otherwise. Nothing when it cannot be drawn.
std::optional<QByteArray> DocumentPdf(const PrintDocument& document, const QPageSize& paper,
                                      FontFaces& faces,
                                      const std::optional<QDateTime>& created = std::nullopt);

// The same on a page layout (paper, orientation, margins): that of a printer the user set up to
// print into a PDF file.
std::optional<QByteArray> DocumentPdf(const PrintDocument& document, const QPageLayout& layout,
                                      FontFaces& faces);

}  // namespace tavimo

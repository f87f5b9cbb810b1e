#pragma once

#include <QByteArray>
#include <QPageSize>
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
// reaches a file or the print system until it is whole. Nothing when it cannot be drawn.
std::optional<QByteArray> DocumentPdf(const PrintDocument& document, const QPageSize& paper,
                                      FontFaces& faces);

}  // namespace tavimo

#pragma once

#include <QPageSize>
#include <QString>

#include "output/sheet_pages.h"
#include "qt/font_faces.h"

class QPagedPaintDevice;

namespace tavimo {

// Draws the pages, each text from the top of a page of its own, on the printer.
ServiceResult DrawSheetPages(QPagedPaintDevice& device, const SheetPages& pages, FontFaces& faces);

// Writes the pages as one PDF file on the paper given.
ServiceResult WriteSheetPdf(const QString& path, const SheetPages& pages, const QPageSize& paper,
                            FontFaces& faces);

}  // namespace tavimo

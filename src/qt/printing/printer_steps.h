#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/sheet_faces.h"
#include "output/print_sheet.h"
#include "output/service_result.h"
#include "qt/font_faces.h"
#include "qt/printing/page_painter.h"

class QPagedPaintDevice;

namespace tavimo {

// The steps of a print job on a Qt printer, shared by the system printer and the PDF files of the
// headless driver: face and size are kept until the text comes, the text is laid out into pages
// and drawn by the page painter, and the end of the document releases the job.
class PrinterSteps {
 public:
  explicit PrinterSteps(FontFaces& faces) : faces_(faces) {}

  ServiceResult SetFontFace(std::u16string_view face);
  ServiceResult SetFontSize(double points);
  ServiceResult Print(QPagedPaintDevice& device, std::u16string_view text);
  ServiceResult EndDocument();

  // The face and size the next text prints in.
  const std::u16string& Face() const { return face_; }
  double Points() const { return points_; }

 private:
  FontFaces& faces_;
  // Face and size stay from job to job until a job sets them, as a printer's do.
  std::u16string face_ = kProportionalGothic;
  double points_ = kStartingPoints;
  std::unique_ptr<PagePainter> painter_;
};

}  // namespace tavimo

#pragma once

#include <QFont>
#include <QPainter>
#include <map>
#include <string>
#include <tuple>

#include "output/page_model.h"
#include "qt/font_faces.h"

class QPagedPaintDevice;

namespace tavimo {

// Draws laid-out pages on a printer, a PDF writer or a preview, one after the other, each on the
// whole sheet of paper (the layouts keep their own margins): texts in the installed face that
// stands for the named one, lines, and nothing else (no header, no page number). Printing, the PDF
// files and the preview all draw through it, so they come out alike.
class PagePainter {
 public:
  PagePainter(QPagedPaintDevice& device, FontFaces& faces);
  ~PagePainter();
  PagePainter(const PagePainter&) = delete;
  PagePainter& operator=(const PagePainter&) = delete;

  // Draws the page on the next sheet of paper (the first page on the first). False when the
  // device cannot be drawn on.
  bool Paint(const Page& page);
  // Ends the document, which releases the job to the printer or finishes the file. False when
  // nothing was drawn or the device refused the job.
  bool End();

 private:
  struct Face {
    QFont font;
    double ascent;  // of an em box one point high
  };
  const Face& FaceFor(const PageText& text);

  QPagedPaintDevice& device_;
  FontFaces& faces_;
  QPainter painter_;
  bool begun_ = false;
  double pixelsPerPoint_ = 1;
  std::map<std::tuple<std::u16string, double, bool>, Face> fonts_;
};

// The paper of a printer or a PDF writer, as the layouts see it.
Paper PaperOf(const QPagedPaintDevice& device);

// Text widths as a printer or PDF writer sets the text, in points.
class DeviceTextWidths final : public TextWidths {
 public:
  DeviceTextWidths(QPagedPaintDevice& device, FontFaces& faces) : device_(device), faces_(faces) {}
  double Width(std::u16string_view text, std::u16string_view face, double points) override;

 private:
  QPagedPaintDevice& device_;
  FontFaces& faces_;
};

}  // namespace tavimo

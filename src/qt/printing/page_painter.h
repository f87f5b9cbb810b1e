#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
  // A text shaped once into glyphs of the device: a class set repeats the same few numbers and
  // signs thousands of times, and shaping them again is most of what drawing them costs.
  struct PreparedText {
    QList<QGlyphRun> runs;
    double ascent = 0;  // device pixels from the top of the runs to their baseline
  };
  struct Face {
    QFont font;
    std::map<std::u16string, PreparedText, std::less<>> prepared;
  };
  Face& FaceFor(const PageText& text);

  const PreparedText& Prepared(Face& face, const std::u16string& text);

  // The glyphs of a page in one font and ink, each at its place on the page.
  struct GlyphBatch {
    QRawFont font;
    Ink ink;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  static GlyphBatch& BatchOf(std::vector<GlyphBatch>& batches, const QRawFont& font, Ink ink);

  QPagedPaintDevice& device_;
  FontFaces& faces_;
  QPainter painter_;
  bool begun_ = false;
  double pixelsPerPoint_ = 1;
  using Fonts = std::map<std::tuple<std::u16string, double, bool>, Face, std::less<>>;
  Fonts fonts_;
  Fonts::value_type* last_ = nullptr;
};

// The paper of a printer or a PDF writer, as the layouts see it.
Paper PaperOf(const QPagedPaintDevice& device);

}  // namespace tavimo

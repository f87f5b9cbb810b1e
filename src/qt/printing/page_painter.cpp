#include "qt/printing/page_painter.h"

#include <QPagedPaintDevice>
#include <QPrinter>
#include <QTextLayout>

#include "output/designed_widths.h"
#include "qt/qt_text.h"

namespace tavimo {

namespace {

QColor ToQColor(Ink ink) {
  return QColor(ink.red, ink.green, ink.blue);
}

// Weight and style are the layout's: a page sets only face, size and boldness.
FontSpec SpecOf(const PageText& text) {
  return {text.face, text.points, text.bold, false};
}

}  // namespace

PagePainter::PagePainter(QPagedPaintDevice& device, FontFaces& faces)
    : device_(device), faces_(faces) {}

PagePainter::~PagePainter() {
  if (painter_.isActive()) painter_.end();
}

PagePainter::Face& PagePainter::FaceFor(const PageText& text) {
  // Texts in a row mostly share their face and size.
  if (last_ != nullptr && std::get<0>(last_->first) == text.face &&
      std::get<1>(last_->first) == text.points && std::get<2>(last_->first) == text.bold) {
    return last_->second;
  }
  if (const auto known = fonts_.find(std::tie(text.face, text.points, text.bold));
      known != fonts_.end()) {
    last_ = &*known;
    return known->second;
  }
  last_ = &*fonts_
                .emplace(std::make_tuple(text.face, text.points, text.bold),
                         Face{faces_.FontFor(SpecOf(text)), {}})
                .first;
  return last_->second;
}

PagePainter::GlyphBatch& PagePainter::BatchOf(std::vector<GlyphBatch>& batches,
                                              const QRawFont& font, Ink ink) {
  for (GlyphBatch& batch : batches) {
    if (batch.ink == ink && batch.font == font) return batch;
  }
  GlyphBatch& batch = batches.emplace_back(GlyphBatch{font, ink, {}, {}});
  batch.glyphs.reserve(1024);
  batch.positions.reserve(1024);
  return batch;
}

const PagePainter::PreparedText& PagePainter::Prepared(Face& face, const std::u16string& text) {
  if (const auto known = face.prepared.find(text); known != face.prepared.end()) {
    return known->second;
  }
  // Laid out as drawText lays out a line: the same shaping and the same faces standing in for
  // characters the face lacks, measured on the device itself.
  QTextLayout layout(ToQString(text), face.font, &device_);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  PreparedText prepared;
  if (line.isValid()) {
    prepared.runs = layout.glyphRuns();
    prepared.ascent = line.ascent();
  }
  return face.prepared.emplace(text, std::move(prepared)).first->second;
}

bool PagePainter::Paint(const Page& page) {
  if (!begun_) {
    // Margins are the layouts' own: the painter works on the whole sheet of paper.
    if (auto* printer = dynamic_cast<QPrinter*>(&device_)) {
      printer->setFullPage(true);
    } else {
      device_.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    if (!painter_.begin(&device_)) return false;
    begun_ = true;
    pixelsPerPoint_ = device_.logicalDpiY() / 72.0;
  } else if (!device_.newPage()) {
    return false;
  }
  for (const PageLine& line : page.lines) {
    painter_.setPen(QPen(ToQColor(line.ink), line.width * pixelsPerPoint_));
    painter_.drawLine(QPointF(line.x1, line.y1) * pixelsPerPoint_,
                      QPointF(line.x2, line.y2) * pixelsPerPoint_);
  }
  // Every text's glyphs, shaped once per document, gathered by font and ink: a page of a class
  // set holds hundreds of short texts, and each drawn text costs the PDF a text object of its
  // own. The glyphs keep the places their own texts give them.
  std::vector<GlyphBatch> batches;
  for (const PageText& text : page.texts) {
    Face& face = FaceFor(text);
    const PreparedText& prepared = Prepared(face, text.text);
    const QPointF origin(
        text.left * pixelsPerPoint_,
        (text.top + DesignedBaseline() * text.points) * pixelsPerPoint_ - prepared.ascent);
    for (const QGlyphRun& run : prepared.runs) {
      GlyphBatch& batch = BatchOf(batches, run.rawFont(), text.ink);
      batch.glyphs.append(run.glyphIndexes());
      for (const QPointF& position : run.positions()) batch.positions.append(origin + position);
    }
  }
  for (const GlyphBatch& batch : batches) {
    QGlyphRun run;
    run.setRawFont(batch.font);
    run.setGlyphIndexes(batch.glyphs);
    run.setPositions(batch.positions);
    painter_.setPen(ToQColor(batch.ink));
    painter_.drawGlyphRun(QPointF(0, 0), run);
  }
  return true;
}

bool PagePainter::End() {
  if (!begun_ || !painter_.isActive()) return false;
  return painter_.end();
}

Paper PaperOf(const QPagedPaintDevice& device) {
  QPageLayout layout = device.pageLayout();
  layout.setUnits(QPageLayout::Point);
  const QRectF full = layout.fullRect();
  const QMarginsF least = layout.minimumMargins();
  return {full.width(), full.height(), least.left(), least.top(), least.right(), least.bottom()};
}

}  // namespace tavimo

#include "qt/printing/page_painter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPrinter>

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

const PagePainter::Face& PagePainter::FaceFor(const PageText& text) {
  const auto key = std::make_tuple(text.face, text.points, text.bold);
  if (const auto known = fonts_.find(key); known != fonts_.end()) return known->second;
  const QFont font = faces_.FontFor(SpecOf(text));
  const QFontMetricsF metrics(font, &device_);
  // The baseline sits where the face puts it in an em box one line high.
  const double height = metrics.ascent() + metrics.descent();
  return fonts_.emplace(key, Face{font, height > 0 ? metrics.ascent() / height : 0.88})
      .first->second;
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
  for (const PageText& text : page.texts) {
    const Face& face = FaceFor(text);
    painter_.setFont(face.font);
    painter_.setPen(ToQColor(text.ink));
    const QPointF baseline(text.left * pixelsPerPoint_,
                           (text.top + face.ascent * text.points) * pixelsPerPoint_);
    painter_.drawText(baseline, ToQString(text.text));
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

double DeviceTextWidths::Width(std::u16string_view text, std::u16string_view face, double points) {
  const QFont font = faces_.FontFor({std::u16string(face), points, false, false});
  const QFontMetricsF metrics(font, &device_);
  return metrics.horizontalAdvance(ToQString(text)) / (device_.logicalDpiX() / 72.0);
}

}  // namespace tavimo

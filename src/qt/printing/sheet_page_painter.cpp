/*
 * Draws each text from the top of a fresh page of a QPrinter. The first Draw begins painting on
 * the full sheet, and later ones start a new page. Lines split at CR LF are measured in points,
 * placed by LayOutLines, and drawn at their baselines in device pixels. End closes the painter,
 * which releases the job.
 */
#include "qt/printing/sheet_page_painter.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QStringList>

#include "output/page_layout.h"
#include "qt/qt_text.h"

namespace tavimo {

namespace {

Paper PaperOf(const QPrinter& printer) {
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Point);
  const QRectF full = layout.fullRect();
  const QMarginsF least = layout.minimumMargins();
  // Sizes in points: the whole sheet and the least margins the printer allows, for the layout to
  // respect.
  return {full.width(), full.height(), least.left(), least.top(), least.right(), least.bottom()};
}

}  // namespace

SheetPagePainter::SheetPagePainter(QPrinter& printer, FontFaces& faces)
    : printer_(printer), faces_(faces) {}

SheetPagePainter::~SheetPagePainter() {
  if (painter_.isActive()) painter_.end();
}

bool SheetPagePainter::Draw(std::u16string_view text, std::u16string_view face, double points) {
  if (!begun_) {
    // Margins are ours (page_layout.h): the painter works on the whole sheet of paper.
    printer_.setFullPage(true);
    if (!painter_.begin(&printer_)) return false;
    begun_ = true;
  } else if (!printer_.newPage()) {
    return false;
  }

  // Weight and style are the printer's own: a print job sets only face and size.
  QFont font = faces_.FontFor({std::u16string(face), points, false, false});
  painter_.setFont(font);
  const QFontMetricsF metrics(painter_.font(), &printer_);
  // Device pixels per point, one point being 1/72 inch; at 1200 dpi that is 1200 / 72 = 16.67.
  const double pixelsPerPoint = printer_.resolution() / 72.0;

  const QStringList lines = ToQString(text).split(QStringLiteral("\r\n"));
  std::vector<bool> inked;
  double widest = 0;
  for (const QString& line : lines) {
    // Lines that are empty or only spaces keep their place in the layout but are not drawn.
    inked.push_back(!line.trimmed().isEmpty());
    // Widths are measured in device pixels and turned into points, the unit LayOutLines works in.
    widest = std::max(widest, metrics.horizontalAdvance(line) / pixelsPerPoint);
  }
  const PageLayout layout = LayOutLines(inked, points, widest, PaperOf(printer_));

  // The baseline sits where the face puts it in an em box one line high.
  const double ascent = metrics.ascent() + metrics.descent() > 0
                            ? metrics.ascent() / (metrics.ascent() + metrics.descent())
                            : 0.88;
  int page = 0;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const LinePlace& place = layout.lines[i];
    // A line placed further down the document starts as many new pages as it is ahead; page 2
    // after page 0 adds two.
    for (; page < place.page; ++page) {
      if (!printer_.newPage()) return false;
    }
    if (!inked[i]) continue;
    // For example, with an ascent share of 0.8, 10 points and a top of 50 points, the baseline is
    // at 58 points, about 967 pixels at 1200 dpi.
    const QPointF baseline(layout.left * pixelsPerPoint,
                           (place.top + ascent * points) * pixelsPerPoint);
    painter_.drawText(baseline, lines[static_cast<qsizetype>(i)]);
  }
  return true;
}

bool SheetPagePainter::End() {
  // False if no Draw ever began the painter, or it has already ended.
  if (!begun_ || !painter_.isActive()) return false;
  return painter_.end();
}

}  // namespace tavimo

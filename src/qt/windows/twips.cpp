/*
 * Converts form twips to pixels at a given resolution, and a screen's pixel size back into twips
 * at its logical resolution.
 */
#include "qt/windows/twips.h"

#include <QScreen>
#include <QtMath>

namespace tavimo {

namespace {

constexpr double kTwipsPerInch = 1440;

}  // namespace

int TwipsToPixels(int twips, double dotsPerInch) {
  // At 96 dpi, 1440 twips give 96 pixels, and 15 twips give one pixel.
  return qRound(twips * dotsPerInch / kTwipsPerInch);
}

QRect TwipsToPixels(const TwipRect& rect, double dotsPerInchX, double dotsPerInchY) {
  return {TwipsToPixels(rect.left, dotsPerInchX), TwipsToPixels(rect.top, dotsPerInchY),
          TwipsToPixels(rect.width, dotsPerInchX), TwipsToPixels(rect.height, dotsPerInchY)};
}

TwipSize ScreenInTwips(const QScreen& screen) {
  const QSize pixels = screen.size();
  // Each axis uses its own logical resolution, so unequal horizontal and vertical dpi stay
  // correct.
  return {qRound(pixels.width() * kTwipsPerInch / screen.logicalDotsPerInchX()),
          qRound(pixels.height() * kTwipsPerInch / screen.logicalDotsPerInchY())};
}

}  // namespace tavimo

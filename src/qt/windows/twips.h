#pragma once

#include <QRect>

#include "ui/control.h"
#include "ui/form.h"

class QScreen;

namespace tavimo {

// The forms are designed in twips (1/1440 inch). Converting at the screen's logical resolution
// keeps their proportions to the fonts, whose point sizes scale by the same resolution.
int TwipsToPixels(int twips, double dotsPerInch);
QRect TwipsToPixels(const TwipRect& rect, double dotsPerInchX, double dotsPerInchY);

// The screen as the forms centre themselves on it.
TwipSize ScreenInTwips(const QScreen& screen);

}  // namespace tavimo

/*
 * Scales the check box and option button indicators and the space after them by the window's
 * scale; every other metric comes from the base style unchanged.
 */
#include "qt/windows/scaled_indicators.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

int ScaledIndicators::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
  const int designed = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
      // Rounded to the nearest pixel and never below 1: a 13-pixel indicator at scale 0.5 gives
      // lround(6.5) = 7.
      return std::max(1, static_cast<int>(std::lround(designed * scale_)));
    default:
      return designed;
  }
}

}  // namespace tavimo

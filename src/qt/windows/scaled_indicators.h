#pragma once

#include <QProxyStyle>

namespace tavimo {

// The style of the option buttons and check boxes of a window whose design is scaled: Qt's styles
// draw their round and square indicators at one size whatever the font, so that in a window
// scaled down they stood over their frames beside captions half their size. Here the indicator
// and the space after it scale with the caption.
class ScaledIndicators final : public QProxyStyle {
 public:
  void SetScale(double scale) { scale_ = scale; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  double scale_ = 1;
};

}  // namespace tavimo

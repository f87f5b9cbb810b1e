#pragma once

#include <string_view>

#include "output/page_model.h"

namespace tavimo {

// A fixed-pitch Japanese face for page tests: ASCII takes half an em, everything else a whole one.
class FixedPitchWidths final : public TextWidths {
 public:
  double Width(std::u16string_view text, std::u16string_view, double points) override {
    double ems = 0;
    for (char16_t c : text) ems += c < 0x80 ? 0.5 : 1;
    return ems * points;
  }
};

}  // namespace tavimo

#pragma once

#include <string_view>

#include "output/page_model.h"

namespace tavimo {

// The widths of texts in the faces the pages are designed in, from the faces' own advances: the
// same on every build and every machine whatever fonts it has, so that a page is laid out alike
// wherever it is drawn (the desktop's PDF and printer, the browser). Any face but the fixed-pitch
// one is measured as the proportional one, as the platform's fonts stand in for it.
class DesignedTextWidths final : public TextWidths {
 public:
  double Width(std::u16string_view text, std::u16string_view face, double points) override;
};

// Where the baseline lies in a text's em box, as a share of the em from its top.
double DesignedBaseline();

}  // namespace tavimo

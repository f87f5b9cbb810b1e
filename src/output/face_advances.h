#pragma once

#include <cstddef>
#include <cstdint>

namespace tavimo {

// The advances of the designed faces, code point by code point, in font units: consecutive code
// points of one advance as one run, in order. Made from the faces by scripts/face-advances.
struct AdvanceRun {
  char32_t first;
  char32_t last;
  std::uint16_t advance;
};

extern const int kFaceUnitsPerEm;
// Above and below the baseline, in font units: the baseline of a line one em high lies at
// ascent / (ascent + descent) of it, where the printed pages put it.
extern const int kFaceAscent;
extern const int kFaceDescent;
extern const AdvanceRun kProportionalAdvances[];
extern const std::size_t kProportionalAdvancesCount;
extern const AdvanceRun kFixedPitchAdvances[];
extern const std::size_t kFixedPitchAdvancesCount;

}  // namespace tavimo

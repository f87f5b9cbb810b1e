#include "output/designed_widths.h"

#include <algorithm>

#include "core/sheet_faces.h"
#include "output/face_advances.h"

namespace tavimo {

namespace {

struct Advances {
  const AdvanceRun* begin;
  const AdvanceRun* end;
};

Advances AdvancesOf(std::u16string_view face) {
  if (face == kFixedPitchGothic) {
    return {kFixedPitchAdvances, kFixedPitchAdvances + kFixedPitchAdvancesCount};
  }
  return {kProportionalAdvances, kProportionalAdvances + kProportionalAdvancesCount};
}

// A character the tables do not reach takes a full em when it is of the wide scripts (from
// Hangul Jamo on) and half an em otherwise, as the fixed-pitch face sets them.
int AdvanceOf(const Advances& advances, char32_t character) {
  const AdvanceRun* run =
      std::upper_bound(advances.begin, advances.end, character,
                       [](char32_t c, const AdvanceRun& r) { return c < r.first; });
  if (run != advances.begin && character <= (run - 1)->last) return (run - 1)->advance;
  return character >= U'\u1100' ? kFaceUnitsPerEm : kFaceUnitsPerEm / 2;
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

double DesignedTextWidths::Width(std::u16string_view text, std::u16string_view face,
                                 double points) {
  const Advances advances = AdvancesOf(face);
  long long units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      character = 0x10000 + ((char32_t{text[i]} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00);
      ++i;
    }
    units += AdvanceOf(advances, character);
  }
  return static_cast<double>(units) * points / kFaceUnitsPerEm;
}

double DesignedBaseline() {
  return static_cast<double>(kFaceAscent) / (kFaceAscent + kFaceDescent);
}

}  // namespace tavimo

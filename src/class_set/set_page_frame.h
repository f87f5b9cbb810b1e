#pragma once

#include <string>

#include "core/sheet_faces.h"
#include "output/page_model.h"

namespace tavimo {

// Every text of a class set's pages is set in the one fixed-pitch face: the cells of the problems
// line up, and a PDF of a thousand pages carries one face.
inline const std::u16string& SetFace() {
  return kFixedPitchGothic;
}

// Answers in red, dark enough to read when the page is printed in grey.
inline constexpr Ink kAnswerInk{192, 0, 0};

// A rectangle of the page, in points from the paper's top left corner.
struct PageBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

// The part of the paper a set's page is printed on, and how large its texts are set: the page is
// designed for A4 and set smaller on B5, so that it fills either paper the same way.
struct SetPageFrame {
  PageBox box;
  double scale = 1;
};

SetPageFrame SetPageFrameOf(const Paper& paper);

// A size fitted to the room a sheet's numbers leave, rounded down to a quarter point: the sheets
// of a set share a few sizes rather than each having its own, so that they look alike and a
// printer or PDF sets each size up once.
double InQuarterPoints(double size);

}  // namespace tavimo

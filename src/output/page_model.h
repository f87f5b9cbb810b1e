#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavimo {

// A printed page as the program designs it, in points (1/72 inch) from the paper's top left
// corner. Every printed page (a sheet as shown, a class set's pages, a worked answer key) is laid
// out into these, toolkit-free; the platform only draws them.

struct Ink {
  std::uint8_t red = 0, green = 0, blue = 0;

  bool operator==(const Ink&) const = default;
};

inline constexpr Ink kBlackInk{0, 0, 0};

// A run of text on one line, starting at left; top is the top of its em box (one line of the
// size high), the baseline lying where the face puts it in that box.
struct PageText {
  double left = 0;
  double top = 0;
  std::u16string text;
  std::u16string face;
  double points = 12;
  Ink ink = kBlackInk;
  bool bold = false;
};

// A straight line from one point to another, width in points.
struct PageLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0.5;
  Ink ink = kBlackInk;
};

struct Page {
  std::vector<PageText> texts;
  std::vector<PageLine> lines;
};

// A sheet of paper in points, with the edges the printer cannot print on.
struct Paper {
  double width = 0;
  double height = 0;
  double leastLeft = 0;
  double leastTop = 0;
  double leastRight = 0;
  double leastBottom = 0;
};

// The width a text takes in a face and size, in points: only the platform's fonts know it.
class TextWidths {
 public:
  virtual ~TextWidths() = default;
  virtual double Width(std::u16string_view text, std::u16string_view face, double points) = 0;
};

}  // namespace tavimo

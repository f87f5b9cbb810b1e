/*
 * Maps the A4 page design onto any paper: sizes scale with the paper's width, and each margin is
 * the larger of the scaled design margin and the printer's least.
 */
#include "class_set/set_page_frame.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

namespace {

constexpr double kMillimetre = 72.0 / 25.4;
constexpr double kA4Width = 210 * kMillimetre;
constexpr double kSideMargin = 15 * kMillimetre;
constexpr double kTopMargin = 12 * kMillimetre;
constexpr double kBottomMargin = 10 * kMillimetre;

}  // namespace

SetPageFrame SetPageFrameOf(const Paper& paper) {
  SetPageFrame frame;
  frame.scale = paper.width / kA4Width;
  const double side = kSideMargin * frame.scale;
  frame.box.left = std::max(side, paper.leastLeft);
  frame.box.right = paper.width - std::max(side, paper.leastRight);
  frame.box.top = std::max(kTopMargin * frame.scale, paper.leastTop);
  frame.box.bottom = paper.height - std::max(kBottomMargin * frame.scale, paper.leastBottom);
  return frame;
}

double InQuarterPoints(double size) {
  // Rounds down, so 10.6 becomes 10.5 and a size never outgrows its room.
  return std::floor(size * 4) / 4;
}

}  // namespace tavimo

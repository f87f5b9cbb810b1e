/*
 * Screen rules for resizable windows in device-independent pixels: how a design scales into its
 * room, the smallest window, the first height, and keeping a window on screen.
 */
#include "ui/window_fit.h"

#include <algorithm>
#include <cmath>

namespace tavimo {

namespace {

// A design length of zero or less gives 1, which avoids dividing by zero.
double Ratio(int room, int design) {
  return design > 0 ? static_cast<double>(room) / design : 1.0;
}

int Scaled(int length, double scale) {
  return static_cast<int>(std::lround(length * scale));
}

int Inside(int start, int length, int areaStart, int areaLength) {
  // When the length exceeds the area, max wins and the start is areaStart.
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

// Design 800×600, sheetRoom 200 and room 1000×700 give across 1.25, down 1.17 and downWithSheets
// 0.875. Since down ≥ 1, the scale is min(1.25, 1) = 1, left is (1000−800)/2 = 100 and growDown is
// 100.
ClientFit FitClient(ScreenSize design, int sheetRoom, ScreenSize room) {
  const double across = Ratio(room.width, design.width);
  const double down = Ratio(room.height, design.height);
  const double downWithSheets = Ratio(room.height, design.height + std::max(0, sheetRoom));
  // Below the design height the design shrinks; up to the height with the sheets' room it keeps
  // its size while the sheets grow; beyond that it scales up with the sheets at their full room.
  const double scale =
      std::max(0.0, std::min(across, down < 1 ? down : std::max(1.0, downWithSheets)));
  ClientFit fit;
  fit.scale = scale;
  fit.left = std::max(0, (room.width - Scaled(design.width, scale)) / 2);
  fit.growDown = std::max(0, room.height - Scaled(design.height, scale));
  return fit;
}

double ShrinkToFit(ScreenSize design, ScreenSize room) {
  return std::clamp(std::min(Ratio(room.width, design.width), Ratio(room.height, design.height)),
                    0.0, 1.0);
}

ScreenSize SmallestWindow(ScreenSize design, int menuWidth, int barsHeight) {
  const auto scaled = [](int length) {
    return static_cast<int>(std::lround(length * kSmallestScale));
  };
  return {std::max(scaled(design.width), menuWidth), scaled(design.height) + barsHeight};
}

int PlacedWindowHeight(int scaledHeight, int barsHeight, int placedHeight, int roomHeight) {
  const int needed = barsHeight + scaledHeight;
  // The result never falls below needed: scaled 500, bars 40, placed 300 and room 700 give
  // min(540, 740) = 540.
  return std::min(std::max(needed, placedHeight), std::max(needed, barsHeight + roomHeight));
}

ScreenRect KeepInside(ScreenRect wish, ScreenRect available) {
  wish.left = Inside(wish.left, wish.width, available.left, available.width);
  wish.top = Inside(wish.top, wish.height, available.top, available.height);
  return wish;
}

}  // namespace tavimo

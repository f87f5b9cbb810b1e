#pragma once

namespace tavimo {

// Sizes and places on the screen in the toolkit's own units (device-independent pixels); the
// forms' twips are converted before these rules see them.
struct ScreenSize {
  int width = 0, height = 0;
};

struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Contains(const ScreenRect& other) const {
    return other.left >= left && other.top >= top && other.Right() <= Right() &&
           other.Bottom() <= Bottom();
  }
};

// How a form's client area fills the room its window gives it.
struct ClientFit {
  // Every position, size and font of the design is multiplied by this.
  double scale = 1;
  // Where the scaled design starts, so that it stands in the middle of a wider room.
  int left = 0;
  // How much taller than their scaled design the many-line boxes (the sheets) are drawn, reaching
  // down into room the scaled design leaves empty.
  int growDown = 0;
};

// The design shrinks to the room when the room is smaller, keeping its proportions. In a larger
// room (a maximised window) the sheets first grow down by up to sheetRoom, until they can show a
// whole sheet; only a room larger still scales the design up, sheets and room together.
ClientFit FitClient(ScreenSize design, int sheetRoom, ScreenSize room);

// How far a design must shrink to fit the room: 1 when it fits as it is.
double ShrinkToFit(ScreenSize design, ScreenSize room);

// A resizable window can be made smaller than its design down to this share of it; below that
// its sheets could no longer be read.
inline constexpr double kSmallestScale = 0.4;

// The smallest a resizable window may be made, without its frame: its design at kSmallestScale
// with the bars (menu bar and status line, barsHeight high) below it, and wide enough to keep
// every item of the menu bar (menuWidth) in sight.
ScreenSize SmallestWindow(ScreenSize design, int menuWidth, int barsHeight);

// The height of a resizable window without its frame, as it is first placed: the height its form
// was loaded with (placedHeight), but at least what its scaled design and its bars need, and no
// more than the screen's room (roomHeight, below the bars) gives, unless the design needs more.
int PlacedWindowHeight(int scaledHeight, int barsHeight, int placedHeight, int roomHeight);

// Where a window of the given outer size goes when it would like to stand at wish: as near to it
// as the available area allows, wholly inside that area (a window larger than the area keeps its
// top left corner, title bar and menus, inside it).
ScreenRect KeepInside(ScreenRect wish, ScreenRect available);

}  // namespace tavimo

#include "ui/window_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace tavimo {
namespace {

// The main window's client area as designed at 96 dots an inch, and the room its sheets would need
// to show a whole sheet.
constexpr ScreenSize kDesign{1008, 710};
constexpr int kSheetRoom = 100;

struct FitCase {
  const char* name;
  ScreenSize room;
  double scale;
  int left;
  int growDown;
};

TEST(ClientAreaFit, ScalesUniformlyAndGivesTheSheetsTheRoomLeft) {
  const FitCase cases[] = {
      FitCase{"nominal_room_of_the_design", {1008, 710}, 1.0, 0, 0},
      // 1366 × 768 under a title bar, a menu bar and a status bar: a little smaller.
      FitCase{"nominal_laptop_shrinks_by_height", {1358, 681}, 681.0 / 710, 195, 0},
      // 1920 × 1080 at 200 %: 960 × 540 less the frame and the bars.
      FitCase{"nominal_double_scale_shrinks_by_height", {952, 474}, 474.0 / 710, 139, 0},
      FitCase{"nominal_narrow_room_shrinks_by_width", {504, 710}, 0.5, 0, 355},
      // A little taller than the design: the design stays, the sheets take the rest.
      FitCase{"nominal_taller_room_goes_to_the_sheets", {1008, 760}, 1.0, 0, 50},
      FitCase{"nominal_wider_room_centres_the_design", {1208, 710}, 1.0, 100, 0},
      // Maximised on 1920 × 1080: the sheets have their whole room and the design scales up.
      FitCase{"nominal_maximised_scales_up_with_the_sheets", {1920, 1013}, 1013.0 / 810, 329, 125},
      FitCase{"robustness_no_room_at_all", {0, 0}, 0.0, 0, 0},
      FitCase{"robustness_room_of_no_height", {1008, 0}, 0.0, 504, 0}};
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ClientFit fit = FitClient(kDesign, kSheetRoom, c.room);
    EXPECT_NEAR(fit.scale, c.scale, 1e-9);
    EXPECT_EQ(fit.left, c.left);
    EXPECT_EQ(fit.growDown, c.growDown);
    // Whatever the room, the scaled design never reaches out of it.
    EXPECT_LE(kDesign.width * fit.scale, c.room.width + 0.5);
    EXPECT_LE(kDesign.height * fit.scale + fit.growDown, c.room.height + 0.5);
  }
}

TEST(ClientAreaFit, WithoutSheetsALargerRoomScalesTheDesignUpAtOnce) {
  const ClientFit fit = FitClient(kDesign, 0, {2016, 1420});
  EXPECT_DOUBLE_EQ(fit.scale, 2.0);
  EXPECT_EQ(fit.growDown, 0);
}

TEST(ShrinkToFit, NeverGrowsAndShrinksByTheTighterSide) {
  EXPECT_DOUBLE_EQ(ShrinkToFit(kDesign, {2000, 2000}), 1.0);
  EXPECT_DOUBLE_EQ(ShrinkToFit(kDesign, {504, 2000}), 0.5);
  EXPECT_DOUBLE_EQ(ShrinkToFit(kDesign, {2000, 355}), 0.5);
  EXPECT_DOUBLE_EQ(ShrinkToFit(kDesign, {-10, 355}), 0.0);
}

struct PlaceCase {
  const char* name;
  ScreenRect wish;
  ScreenRect placed;
};

// A screen of 1366 × 768 with a panel of 32 pixels at its top.
constexpr ScreenRect kAvailable{0, 32, 1366, 736};

TEST(WindowPlacement, StaysWhollyInsideTheAvailableArea) {
  const PlaceCase cases[] = {
      PlaceCase{"nominal_inside_stays", {100, 100, 400, 300}, {100, 100, 400, 300}},
      // Centred on the whole screen, its title bar would be under the panel or above the top.
      PlaceCase{"nominal_title_bar_above_the_top", {179, -18, 1008, 786}, {179, 32, 1008, 786}},
      PlaceCase{"nominal_off_the_right_and_bottom", {1200, 700, 400, 300}, {966, 468, 400, 300}},
      PlaceCase{"nominal_off_the_left", {-50, 40, 400, 300}, {0, 40, 400, 300}},
      // Too large to fit: its top left corner, with the title bar and the menus, stays inside.
      PlaceCase{"robustness_larger_than_the_area", {-10, -10, 1500, 900}, {0, 32, 1500, 900}}};
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenRect placed = KeepInside(c.wish, kAvailable);
    EXPECT_EQ(placed.left, c.placed.left);
    EXPECT_EQ(placed.top, c.placed.top);
    EXPECT_EQ(placed.width, c.wish.width);
    EXPECT_EQ(placed.height, c.wish.height);
  }
}

TEST(ScreenRect, ContainsOnlyWhatLiesWhollyInside) {
  EXPECT_TRUE(kAvailable.Contains({0, 32, 1366, 736}));
  EXPECT_FALSE(kAvailable.Contains({0, 31, 10, 10}));
  EXPECT_FALSE(kAvailable.Contains({1360, 40, 7, 10}));
}

// A main window as it is first placed: 40 pixels of bars under its client area.
struct PlacedHeightCase {
  const char* name;
  int scaledHeight;
  int placedHeight;
  int roomHeight;
  int height;
};

TEST(PlacedWindowHeights, TakeTheLoadedHeightWithinWhatTheDesignAndTheScreenAllow) {
  const PlacedHeightCase cases[] = {
      PlacedHeightCase{"nominal_loaded_height_fits", 710, 800, 900, 800},
      // A form loaded shorter than its design still shows all of it.
      PlacedHeightCase{"edge_loaded_shorter_than_the_design", 710, 600, 900, 750},
      // A form loaded taller than the screen is cut to the screen's room.
      PlacedHeightCase{"edge_loaded_taller_than_the_screen", 710, 1200, 900, 940},
      // The design shrunk to the room already; the design's need has the last word.
      PlacedHeightCase{"robustness_design_taller_than_the_room", 681, 1200, 600, 721}};
  for (const PlacedHeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlacedWindowHeight(c.scaledHeight, 40, c.placedHeight, c.roomHeight), c.height);
  }
}

TEST(SmallestWindow, IsTheDesignAtItsSmallestScaleWithTheBarsAndEveryMenu) {
  const ScreenSize smallest = SmallestWindow(kDesign, 0, 40);
  EXPECT_EQ(smallest.width, 403);  // 1008 × 0.4 = 403.2
  EXPECT_EQ(smallest.height, 284 + 40);
  EXPECT_EQ(SmallestWindow(kDesign, 520, 40).width, 520);
}

}  // namespace
}  // namespace tavimo

/*
 * Drives Application through its forms. The Program fixture builds an application on a 28800 ×
 * 16200 twip screen with a counting clock and a seeded random source, and starts it in SetUp. Each
 * test then clicks, types or closes by window and control name. It checks window order, the front
 * window, placement, control values and whether the program has ended.
 */
#include "ui/application.h"

#include <gtest/gtest.h>

#include "settings/settings_dialog_controls.h"
#include "ui/main_window_controls.h"
#include "ui/main_window_form.h"
#include "ui/settings_dialog_form.h"

namespace tavimo {
namespace {

constexpr TwipSize kScreen{28800, 16200};

class Program : public testing::Test {
 protected:
  void SetUp() override { app.Start(); }

  // Names in the order Windows() returns them; the tests use this order to see which window was
  // opened last.
  std::vector<std::string_view> WindowNames() const {
    std::vector<std::string_view> names;
    for (const Form* window : app.Windows()) names.push_back(window->Name());
    return names;
  }

  // The declaration order matters: members are built in this order, random takes clock, and app
  // takes random.
  CountingClock clock;
  RandomSource random{clock, 1};
  Application app{random, kScreen};
};

TEST_F(Program, StartsWithTheDialogInFrontOfItsCentredMainWindow) {
  EXPECT_EQ(WindowNames(), (std::vector<std::string_view>{settings_dialog::kNormalDialog,
                                                          main_window::kNormalWindow}));
  EXPECT_EQ(app.FrontWindow(), settings_dialog::kNormalDialog);
  const TwipRect main = app.FindWindow(main_window::kNormalWindow)->Placement();
  // The main window is 11460 twips high, so centring it puts its top at (16200 − 11460) / 2 =
  // 2370.
  EXPECT_EQ(main.height, 11460);
  EXPECT_EQ(main.left, (kScreen.width - main.width) / 2);
  EXPECT_EQ(main.top, (kScreen.height - 11460) / 2);
  const TwipRect dialog = app.FindWindow(settings_dialog::kNormalDialog)->Placement();
  EXPECT_EQ(dialog.left, (kScreen.width - dialog.width) / 2);
  EXPECT_EQ(dialog.top, (kScreen.height - dialog.height) / 2);
}

TEST_F(Program, SettingsMenuBringsAnOpenDialogForwardWithoutLoadingItAgain) {
  app.Click(main_window::kNormalWindow,
            main_window::kSettingsItem);  // the dialog is open: brought forward
  EXPECT_EQ(app.FrontWindow(), settings_dialog::kNormalDialog);
  app.Type(settings_dialog::kNormalDialog, settings_dialog::kMinimum, u"42");
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kMultiplication);
  // Opening the menu again must raise FrontSerial, which brings the dialog forward anew. The typed
  // "42" and the chosen multiplication must survive, which shows the dialog was not loaded again.
  const std::uint64_t serial = app.FrontSerial();
  app.Click(main_window::kNormalWindow, main_window::kSettingsItem);
  EXPECT_GT(app.FrontSerial(), serial);
  EXPECT_EQ(app.FindWindow(settings_dialog::kNormalDialog)->At(settings_dialog::kMinimum).text,
            u"42");
  EXPECT_TRUE(
      app.FindWindow(settings_dialog::kNormalDialog)->At(settings_dialog::kMultiplication).value);
}

TEST_F(Program, ApplyClosesTheDialogAndTheMenuCreatesAFreshOne) {
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kMultiplication);
  // After Done the dialog is gone. The one opened next from the menu shows the applied
  // multiplication, and it now comes after the main window in Windows().
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
  EXPECT_EQ(app.FindWindow(settings_dialog::kNormalDialog), nullptr);
  app.Click(main_window::kNormalWindow, main_window::kSettingsItem);
  ASSERT_NE(app.FindWindow(settings_dialog::kNormalDialog), nullptr);
  EXPECT_TRUE(
      app.FindWindow(settings_dialog::kNormalDialog)->At(settings_dialog::kMultiplication).value);
  EXPECT_EQ(app.FrontWindow(), settings_dialog::kNormalDialog);
  EXPECT_EQ(WindowNames(), (std::vector<std::string_view>{main_window::kNormalWindow,
                                                          settings_dialog::kNormalDialog}));
}

TEST_F(Program, EndsAtOnceFromTheButtonTheMenuOrTheMainWindowsCloseBox) {
  for (std::string_view way :
       {main_window::kEnd, main_window::kEndItem, std::string_view("close")}) {
    // Each way gets its own application, since ending empties its windows. Done is clicked first
    // because ending waits for the first apply.
    CountingClock otherClock;
    RandomSource otherRandom{otherClock, 1};
    Application other{otherRandom, kScreen};
    other.Start();
    other.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    if (std::string_view(way) == "close") {
      other.Close(main_window::kNormalWindow);
    } else {
      other.Click(main_window::kNormalWindow, way);
    }
    EXPECT_TRUE(other.HasEnded()) << way;
    EXPECT_TRUE(other.Windows().empty()) << way;
  }
}

TEST_F(Program, DisabledControlsAndControlsInDisabledFramesIgnoreTheUser) {
  app.Click(main_window::kNormalWindow, main_window::kEnd);  // "終了" waits for the first apply
  EXPECT_FALSE(app.HasEnded());
  app.Click(settings_dialog::kNormalDialog,
            settings_dialog::kMultiplication);  // greys the carry frame
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kCarryNone);
  // Multiplication greys the carry frame, so the click on kCarryNone is ignored and kCarryMixed
  // stays chosen.
  EXPECT_TRUE(
      app.FindWindow(settings_dialog::kNormalDialog)->At(settings_dialog::kCarryMixed).value);
}

}  // namespace
}  // namespace tavimo

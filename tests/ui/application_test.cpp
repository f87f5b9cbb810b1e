#include "ui/application.h"

#include <gtest/gtest.h>

#include "ui/main_window_form.h"
#include "ui/settings_dialog_form.h"

namespace tavimo {
namespace {

constexpr TwipSize kScreen{28800, 16200};

class Program : public testing::Test {
 protected:
  void SetUp() override { app.Start(); }

  std::vector<std::string> WindowNames() const {
    std::vector<std::string> names;
    for (const Form* window : app.Windows()) names.push_back(window->Name());
    return names;
  }

  CountingClock clock;
  RandomSource random{clock, 1};
  Application app{random, kScreen};
};

TEST_F(Program, StartsWithTheDialogInFrontOfItsCentredMainWindow) {
  EXPECT_EQ(WindowNames(), (std::vector<std::string>{"KazuSet", "Tavimo"}));
  EXPECT_EQ(app.FrontWindow(), "KazuSet");
  const TwipRect main = app.FindWindow("Tavimo")->Placement();
  EXPECT_EQ(main.height, 11460);
  EXPECT_EQ(main.left, (kScreen.width - main.width) / 2);
  EXPECT_EQ(main.top, (kScreen.height - 11460) / 2);
  const TwipRect dialog = app.FindWindow("KazuSet")->Placement();
  EXPECT_EQ(dialog.left, (kScreen.width - dialog.width) / 2);
  EXPECT_EQ(dialog.top, (kScreen.height - dialog.height) / 2);
}

TEST_F(Program, SettingsMenuBringsAnOpenDialogForwardWithoutLoadingItAgain) {
  app.Click("Tavimo", "ItemKazu");  // the dialog is open: brought forward
  EXPECT_EQ(app.FrontWindow(), "KazuSet");
  app.Type("KazuSet", "Text1", u"42");
  app.Click("KazuSet", "Option6");
  const std::uint64_t serial = app.FrontSerial();
  app.Click("Tavimo", "ItemKazu");
  EXPECT_GT(app.FrontSerial(), serial);
  EXPECT_EQ(app.FindWindow("KazuSet")->At("Text1").text, u"42");
  EXPECT_TRUE(app.FindWindow("KazuSet")->At("Option6").value);
}

TEST_F(Program, ApplyClosesTheDialogAndTheMenuCreatesAFreshOne) {
  app.Click("KazuSet", "Option6");
  app.Click("KazuSet", "Command1");
  EXPECT_EQ(app.FindWindow("KazuSet"), nullptr);
  app.Click("Tavimo", "ItemKazu");
  ASSERT_NE(app.FindWindow("KazuSet"), nullptr);
  EXPECT_TRUE(app.FindWindow("KazuSet")->At("Option6").value);
  EXPECT_EQ(app.FrontWindow(), "KazuSet");
  EXPECT_EQ(WindowNames(), (std::vector<std::string>{"Tavimo", "KazuSet"}));
}

TEST_F(Program, EndsAtOnceFromTheButtonTheMenuOrTheMainWindowsCloseBox) {
  for (const char* way : {"Command3", "ItemEnd", "close"}) {
    CountingClock otherClock;
    RandomSource otherRandom{otherClock, 1};
    Application other{otherRandom, kScreen};
    other.Start();
    other.Click("KazuSet", "Command1");
    if (std::string_view(way) == "close") {
      other.Close("Tavimo");
    } else {
      other.Click("Tavimo", way);
    }
    EXPECT_TRUE(other.HasEnded()) << way;
    EXPECT_TRUE(other.Windows().empty()) << way;
  }
}

TEST_F(Program, DisabledControlsAndControlsInDisabledFramesIgnoreTheUser) {
  app.Click("Tavimo", "Command3");  // "終了" waits for the first apply
  EXPECT_FALSE(app.HasEnded());
  app.Click("KazuSet", "Option6");  // greys the carry frame
  app.Click("KazuSet", "Option2");
  EXPECT_TRUE(app.FindWindow("KazuSet")->At("Option1").value);
}

}  // namespace
}  // namespace tavimo

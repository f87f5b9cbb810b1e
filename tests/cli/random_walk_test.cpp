#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/driver.h"
#include "column/sheet_as_made.h"
#include "core/sheet_header.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "settings/settings_dialog_controls.h"
#include "ui/main_window_controls.h"
#include "worked/worked_key.h"

namespace tavimo {
namespace {

constexpr Paper kA4{595.276, 841.89, 0, 0, 0, 0};

class CellWidths final : public TextWidths {
 public:
  double Width(std::u16string_view text, std::u16string_view, double points) override {
    return static_cast<double>(text.size()) * points;
  }
};

// Long seeded walks through the program as a user would take it: presses, backs, clears, applies
// with other settings, and switches between the kinds of sheet. After every step the sheets must
// still agree with the count.
class Walk {
 public:
  explicit Walk(std::uint64_t seed)
      : driver_(DriverOptions{.seed = seed, .printTo = {}, .documentsTo = {}}), pick_(seed) {}

  void Step() {
    const int roll = Below(100);
    if (roll < 55) {
      Run(Main() + Name(main_window::kNext));
    } else if (roll < 67) {
      Run(Main() + Name(main_window::kBack));
    } else if (roll < 71) {
      Run(Main() + Name(main_window::kClear));
    } else if (roll < 93) {
      ApplyOtherSettings();
    } else {
      Run(Main() + Name(main_window::kSettingsItem));
      Run(Dialog() + Name(settings_dialog::kSwitchKind));
      Run(Dialog() + Name(settings_dialog::kDone));
    }
  }

  void CheckSheets() const {
    const WorksheetState& s = driver_.App().State();
    ASSERT_GE(s.ProblemCount, 0);
    ASSERT_LE(s.ProblemCount, s.ProblemLimit);
    if (s.ProblemText.empty()) {
      ASSERT_EQ(s.ProblemCount, 0);
      return;
    }
    const SheetKind kind = IsColumn() ? SheetKind::Column : SheetKind::Normal;
    // On column sheets back and the header-gap repair may leave the title line without its end
    // marker and breaks; what stands before them is always there.
    std::u16string problemHeader = ProblemHeader(kind, s.PrintTitle);
    problemHeader.resize(problemHeader.size() - (kind == SheetKind::Column ? 7 : 0));
    const std::u16string answerHeader = AnswerHeader(kind, s.PrintTitle);
    ASSERT_TRUE(s.ProblemText.starts_with(problemHeader))
        << ToUtf8(s.ProblemText) << "|" << ToUtf8(problemHeader) << "|" << Main();
    ASSERT_TRUE(s.AnswerText.starts_with(answerHeader)) << ToUtf8(s.AnswerText);
    const int answers = CountProblemNumbers(s.AnswerText.substr(answerHeader.size()));
    ASSERT_EQ(answers, s.ProblemCount) << ToUtf8(s.AnswerText);
    const int rowsProblems =
        kind == SheetKind::Column ? s.ProblemCount - s.ProblemCount % 3 : s.ProblemCount;
    ASSERT_EQ(CountProblemNumbers(s.ProblemText.substr(problemHeader.size())), rowsProblems)
        << ToUtf8(s.ProblemText);
    ASSERT_TRUE(s.AnswerText.ends_with(u"\r\n\r\n\r\n"));
    if (kind == SheetKind::Column) {
      // Nobody types here: the sheet a key is laid over prints as the box shows it.
      const Form& window = *driver_.App().FindWindow(main_window::kColumnWindow);
      ASSERT_EQ(ToUtf8(AsPrinted(ProblemSheetAsMade(s))),
                ToUtf8(AsPrinted(window.At(main_window::kProblemSheet).text)));
      // And its key has every problem of it, under every setting.
      const KeySheet key{ProblemSheetAsMade(s), s.ProblemLimit, ProblemsAsMade(s)};
      CellWidths widths;
      ASSERT_EQ(LayOutWorkedKey(key, {}, kA4, widths).places.size(),
                static_cast<std::size_t>(s.ProblemCount));
    }
  }

  bool Ended() const { return driver_.HasEnded(); }

 private:
  // The end marker of the title line (gone from a repaired box) and the line breaks at the end
  // print nothing.
  static std::u16string AsPrinted(std::u16string text) {
    if (const auto marker = text.find(u" \r\n"); marker != std::u16string::npos) {
      text.erase(marker, 1);
    }
    while (text.ends_with(u"\r\n")) text.resize(text.size() - 2);
    return text;
  }

  static int CountProblemNumbers(std::u16string_view body) {
    return static_cast<int>(std::count(body.begin(), body.end(), kFullWidthOpenParen));
  }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }

  bool IsColumn() const { return driver_.App().FindWindow(main_window::kColumnWindow) != nullptr; }
  std::string Main() const {
    return std::string(IsColumn() ? main_window::kColumnWindow : main_window::kNormalWindow);
  }
  std::string Dialog() const {
    return std::string(IsColumn() ? settings_dialog::kColumnDialog
                                  : settings_dialog::kNormalDialog);
  }

  void Run(const std::string& target, const std::string& verb = "click") {
    std::ostringstream ignored;
    const auto error = driver_.Execute(verb + " " + target, ignored);
    ASSERT_FALSE(error.has_value()) << verb << " " << target << ": " << *error;
  }

  void ApplyOtherSettings() {
    namespace dialog = settings_dialog;
    Run(Main() + Name(main_window::kSettingsItem));
    Run(Dialog() + Name(dialog::kOperations[Below(5)]));
    Run(Dialog() + Name(dialog::RangeOption(Below(3) == 0 ? 0 : 1 + Below(9))));
    const std::string_view carries[] = {dialog::kCarryMixed, dialog::kCarryNone,
                                        dialog::kCarryRequired};
    Run(Dialog() + Name(carries[Below(3)]));
    Run(Dialog() + Name(Below(2) == 0 ? dialog::kTwelveProblems : dialog::kFifteenProblems));
    const int low = Below(10) == 0 ? Below(10000) : Below(60);
    const int high = low + Below(10) * Below(300) - Below(3);
    Run(Dialog() + Name(dialog::kMinimum) + " " + std::to_string(low), "type");
    Run(Dialog() + Name(dialog::kMaximum) + " " + std::to_string(high), "type");
    if (Below(4) == 0) {
      Run(Dialog() + Name(dialog::kTitle) + " ドリル （" + std::to_string(Below(9)) + "）", "type");
    }
    Run(Dialog() + Name(dialog::kDone));
  }

  // ".CONTROL", to follow a window's name in a script line.
  static std::string Name(std::string_view control) {
    std::string name(1, '.');
    name.append(control);
    return name;
  }

  Driver driver_;
  std::mt19937_64 pick_;
};

TEST(RandomWalk, SheetsAgreeWithTheCountAfterEveryStep) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Walk walk(seed);
    walk.Step();  // the first apply comes through the dialog that is open
    for (int step = 0; step < 80 && !walk.Ended(); ++step) {
      ASSERT_NO_FATAL_FAILURE(walk.Step());
      ASSERT_NO_FATAL_FAILURE(walk.CheckSheets()) << "after step " << step;
    }
  }
}

}  // namespace
}  // namespace tavimo

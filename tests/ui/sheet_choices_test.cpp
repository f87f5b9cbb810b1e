/*
 * Checks that the no-repeat and no-trivial choices limit what Next and the fill command put on a
 * sheet. kCases gives, for a sheet kind, an operation and a range, how many different problems may
 * appear. Session applies one case as a teacher would, and Fill presses a command until the
 * problem count stops growing. The tests check that the drawn problems are distinct under AsTold,
 * that ReadsOff is false for each when trivial ones are refused, and that their number matches the
 * case. A further press must leave the state unchanged and give the right status message.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem.h"
#include "settings/settings_dialog_controls.h"
#include "support/problem_reading.h"
#include "support/state_printer.h"
#include "ui/application.h"
#include "ui/main_window_controls.h"
#include "ui/no_problem_fits.h"

namespace tavimo {
namespace {

constexpr TwipSize kScreen{28800, 16200};

// This is the status expected once every problem the choices allow is already on the sheet.
constexpr std::u16string_view kAllOnSheet =
    u"この設定で作れる問題は、どれもこのプリントに出ています（同じ問題は2度出しません）。"
    u"「数の設定」で数の範囲を広げるか、「問題の種類…」で選び直してください。";

// No end: the choices let problems come again, so the sheet fills to its limit.
constexpr int kRepeatsAllowed = -1;

// allowed counts the problems the choices allow. For addition from 0 to 2 with no repeat, six are
// allowed: 0 + 0 to 2 + 2. With trivial problems also refused, the three with a 0 drop out,
// leaving 1 + 1, 1 + 2 and 2 + 2. An allowed of 0 means nothing fits from the start.
struct SheetCase {
  std::string name;
  SheetKind kind;
  std::string_view operation;  // the settings dialog's option
  std::u16string minimum, maximum;
  bool noRepeat, noTrivial;
  int allowed;  // the different problems the sheet may hold
};

const SheetCase kCases[] = {
    {"nominal: addition 0 to 2, both: 1 + 1, 1 + 2, 2 + 2", SheetKind::Normal,
     settings_dialog::kAddition, u"0", u"2", true, true, 3},
    {"nominal: subtraction 0 to 3, both", SheetKind::Normal, settings_dialog::kSubtraction, u"0",
     u"3", true, true, 6},
    {"nominal: multiplication 0 to 3, both: 2 × 2, 2 × 3, 3 × 3", SheetKind::Normal,
     settings_dialog::kMultiplication, u"0", u"3", true, true, 3},
    {"nominal: division 1 to 6, both", SheetKind::Normal, settings_dialog::kDivision, u"1", u"6",
     true, true, 8},
    {"nominal: 足し引き 0 to 2, both: three of each", SheetKind::Normal,
     settings_dialog::kRandomAddSubtract, u"0", u"2", true, true, 6},
    {"nominal: addition 0 to 2, no repeat: 0 + 0 to 2 + 2", SheetKind::Normal,
     settings_dialog::kAddition, u"0", u"2", true, false, 6},
    {"nominal: division 1 to 6, no repeat: n ÷ 1 among them", SheetKind::Normal,
     settings_dialog::kDivision, u"1", u"6", true, false, 14},
    {"nominal: multiplication 0 to 3, no trivial", SheetKind::Normal,
     settings_dialog::kMultiplication, u"0", u"3", false, true, kRepeatsAllowed},
    {"nominal: column addition 0 to 2, both", SheetKind::Column, settings_dialog::kAddition, u"0",
     u"2", true, true, 3},
    {"nominal: column division 1 to 6, both", SheetKind::Column, settings_dialog::kDivision, u"1",
     u"6", true, true, 8},
    {"nominal: column multiplication 0 to 3, no repeat", SheetKind::Column,
     settings_dialog::kMultiplication, u"0", u"3", true, false, 10},
    {"nominal: column subtraction 0 to 3, no trivial", SheetKind::Column,
     settings_dialog::kSubtraction, u"0", u"3", false, true, kRepeatsAllowed},
    {"edge: multiplication of 0 and 1, no trivial", SheetKind::Normal,
     settings_dialog::kMultiplication, u"0", u"1", false, true, 0},
    {"edge: column division of 0 and 1, both", SheetKind::Column, settings_dialog::kDivision, u"0",
     u"1", true, true, 0},
};

// A session with one case's settings applied and its choices in force, as a teacher sets them.
class Session {
 public:
  // A column case first switches the settings dialog's kind, then works in the dialog and main
  // window named for that kind. The choices are set on app_.Choices() directly, before kDone
  // applies the settings.
  explicit Session(const SheetCase& c) : window_(MainWindowName(c.kind)) {
    app_.Start();
    if (c.kind == SheetKind::Column) {
      app_.Click(settings_dialog::kNormalDialog, settings_dialog::kSwitchKind);
    }
    const std::string_view dialog = SettingsDialogName(c.kind);
    app_.Click(dialog, c.operation);
    app_.Type(dialog, settings_dialog::kMinimum, c.minimum);
    app_.Type(dialog, settings_dialog::kMaximum, c.maximum);
    app_.Choices().noRepeatOnSheet = c.noRepeat;
    app_.Choices().noTrivialProblems = c.noTrivial;
    app_.Click(dialog, settings_dialog::kDone);
  }

  const WorksheetState& State() const { return app_.State(); }
  void Click(std::string_view control) { app_.Click(window_, control); }
  std::u16string Status() const {
    return app_.FindWindow(window_)->At(main_window::kStatusLine).text;
  }

  // The last drawn problem is rebuilt from the state, taking OpKind to name an operation.
  Problem Drawn() const {
    return {*OperationOfCode(State().OpKind), State().OperandA, State().OperandB};
  }

  // Presses "次へ" (or the menu's 「残りをまとめて作る」 once) until the count stops growing: the
  // problems drawn, in order.
  std::vector<Problem> Fill(std::string_view command = main_window::kNext) {
    std::vector<Problem> drawn;
    // The loop allows at most 17 presses and stops at the first press that adds nothing. With the
    // fill command, one press fills the rest and the next press ends the loop. Nothing is recorded
    // then, since the state shows only the last problem.
    for (int press = 0; press <= 16; ++press) {
      const int count = State().ProblemCount;
      Click(command);
      if (State().ProblemCount == count) break;
      if (command == main_window::kNext) drawn.push_back(Drawn());
    }
    return drawn;
  }

 private:
  CountingClock clock_;
  // The source is seeded with 3, fixed for every session, so each case draws the same way on each
  // run.
  RandomSource random_{clock_, 3};
  Application app_{random_, kScreen};
  std::string_view window_;
};

TEST(SheetChoices, NextDrawsNoTrivialProblemAndNoProblemTwiceAndSaysWhenNoneIsLeft) {
  for (const SheetCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Session session(c);
    // Before any press, the status line is empty unless no problem fits the case's choices.
    EXPECT_EQ(session.Status(), c.allowed == 0 ? kNoProblemFits : u"");
    const std::vector<Problem> drawn = session.Fill();
    std::set<ToldProblem> told;
    for (const Problem& problem : drawn) {
      if (c.noTrivial) {
        EXPECT_FALSE(ReadsOff(problem)) << problem.a << ", " << problem.b;
      }
      told.insert(AsTold(problem));
    }
    // With repeats allowed, the sheet is expected to fill to 15 problems, and distinctness is not
    // checked.
    if (c.allowed == kRepeatsAllowed) {
      EXPECT_EQ(drawn.size(), 15U);
      continue;
    }
    // Equal sizes mean no two drawn problems are the same under AsTold.
    EXPECT_EQ(told.size(), drawn.size());
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(c.allowed));
    // The refused press changed nothing and said why.
    const WorksheetState full = session.State();
    session.Click(main_window::kNext);
    EXPECT_EQ(session.State(), full);
    EXPECT_EQ(session.Status(), c.allowed == 0 ? kNoProblemFits : kAllOnSheet);
  }
}

// 「戻る」 and 「クリア」 give problems back to the sheet; 「残りをまとめて作る」 stops where the
// presses would, with their message.
TEST(SheetChoices, BackAndClearGiveTheirProblemsBackAndFillStopsWithTheReason) {
  // Cases that allow repeats, or hold at most one problem, are skipped, because giving back the
  // last problem must leave exactly that one to draw again.
  for (const SheetCase& c : kCases) {
    if (!c.noRepeat || c.allowed <= 1) continue;
    SCOPED_TRACE(c.name);
    Session session(c);
    const std::vector<Problem> drawn = session.Fill();
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(c.allowed));
    // Back returns the last problem to the pool, so the next Next must draw it again (same under
    // AsTold) and the count returns to allowed.
    session.Click(main_window::kBack);
    session.Click(main_window::kNext);
    EXPECT_EQ(AsTold(session.Drawn()), AsTold(drawn.back()));
    EXPECT_EQ(session.State().ProblemCount, c.allowed);
    // After Clear, a single fill stops at allowed with the same message that the refused presses
    // give.
    session.Click(main_window::kClear);
    session.Click(main_window::kFillSheet);
    EXPECT_EQ(session.State().ProblemCount, c.allowed);
    EXPECT_EQ(session.Status(), kAllOnSheet);
  }
}

}  // namespace
}  // namespace tavimo

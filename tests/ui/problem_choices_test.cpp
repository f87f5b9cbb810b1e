/*
 * Tests the problem choices at three levels. ReadBounds turns a pair of minimum and maximum boxes
 * into bounds or a fault. ProblemChoicesSummary names the choices that apply to an operation. The
 * ChoicesForm fixture drives a started Application, in which the form opens from the settings or
 * class set dialog and OK puts its controls into app.Choices(). Cancel, the close box and a
 * refused range leave the choices as they were. Clicking Next in the main window then draws
 * problems under whatever choices are in force.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/division_answer.h"
#include "core/utf8.h"
#include "settings/settings_dialog_controls.h"
#include "ui/application.h"
#include "ui/bounds_boxes.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/main_window_controls.h"
#include "ui/problem_choices_controls.h"
#include "ui/problem_choices_summary.h"

namespace tavimo {
namespace {

namespace form = problem_choices_form;

// Each case feeds the two box texts straight to ReadBounds, with no form around them.
TEST(BoundsBoxes, EmptyBoxesKeepTheSettingsRangeAndOneEndMayStayOpen) {
  struct Case {
    const char* name;
    std::u16string_view minimum, maximum;
    std::optional<NumberBounds> bounds;
    BoundsFault fault;
  };
  // A box holding only a space counts as empty, like a truly empty one. An empty minimum becomes 0
  // and an empty maximum becomes kLargestBound. Full-width digits read like ASCII ones.
  const Case cases[] = {
      {"nominal: both empty keep the settings' range", u"", u" ", std::nullopt, BoundsFault::None},
      {"nominal: both ends", u"10", u"99", NumberBounds{10, 99}, BoundsFault::None},
      {"nominal: full-width digits as an input method types them", u"１０", u"１００",
       NumberBounds{10, 100}, BoundsFault::None},
      {"nominal: only a largest", u"", u"100", NumberBounds{0, 100}, BoundsFault::None},
      {"nominal: only a smallest", u"5", u"", NumberBounds{5, kLargestBound}, BoundsFault::None},
      {"edge: one number", u"7", u"7", NumberBounds{7, 7}, BoundsFault::None},
      {"robustness: words", u"ten", u"99", std::nullopt, BoundsFault::NotANumber},
      {"robustness: a fraction", u"1", u"2.5", std::nullopt, BoundsFault::NotANumber},
      {"robustness: below 0", u"-1", u"9", std::nullopt, BoundsFault::OutOfRange},
      {"robustness: beyond the largest", u"0", u"10000", std::nullopt, BoundsFault::OutOfRange},
      {"robustness: the other way round", u"50", u"10", std::nullopt,
       BoundsFault::MinimumAboveMaximum},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // bounds is nullopt both when the two boxes are empty and when there is a fault, so fault is
    // what tells these two cases apart.
    const BoundsReading reading = ReadBounds(c.minimum, c.maximum);
    EXPECT_EQ(reading.bounds, c.bounds);
    EXPECT_EQ(reading.fault, c.fault);
  }
}

// The same division choices give different summaries by operation. For division, the summary names
// the remainder rule, the check line and QuotientZero. For addition, it drops the remainder and
// check line and names only CarryOnes, the one type of the two that belongs to addition.
TEST(ProblemChoicesSummary, NamesWhatIsNotDefaultAndWhatTheOperationUses) {
  ProblemChoices division;
  division.remainder = RemainderRule::Every;
  division.checkLine = true;
  division.types = {ProblemType::QuotientZero, ProblemType::CarryOnes};
  ProblemChoices ranges;
  ranges.firstNumber = NumberBounds{100, 999};
  ranges.answer = NumberBounds{0, 100};
  ranges.noRepeatOnSheet = true;
  ranges.noTrivialProblems = true;
  struct Case {
    const char* name;
    ProblemChoices choices;
    Operation operation;
    std::u16string_view summary;
  };
  // Default choices give an empty summary, so only changed choices are ever named.
  const Case cases[] = {
      {"nominal: the defaults say nothing", ProblemChoices{}, Operation::Division, u""},
      {"nominal: a division's remainders, check line and its own type", division,
       Operation::Division, u"あまり：全部あり　確かめの式　型：商の途中に0が立つ"},
      {"edge: an addition has no remainder and only its own types", division, Operation::Addition,
       u"型：一の位だけ繰り上がる"},
      {"nominal: ranges and the single sheet's choices", ranges, Operation::Multiplication,
       u"1つ目：100～999　答え：0～100　1枚に同じ問題なし　簡単すぎる問題なし"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToUtf8(ProblemChoicesSummary(c.choices, c.operation)), ToUtf8(c.summary));
  }
}

constexpr TwipSize kScreen{28800, 16200};

// SetUp starts the application before each test body. Members are built in order, so random exists
// before app takes it.
class ChoicesForm : public testing::Test {
 protected:
  void SetUp() override { app.Start(); }

  Form& Choices() { return *app.FindWindow(form::kNormalForm); }

  CountingClock clock;
  RandomSource random{clock, 1};
  Application app{random, kScreen};
};

// The form is judged against the settings dialog's operation at that moment. Addition is the
// starting operation: the remainder choice is unreachable with a note, kTypeChecks[0] is enabled
// and kTypeChecks[4] is not.
TEST_F(ChoicesForm, OpensFromTheSettingsDialogAndGreysWhatTheOperationHasNoUseFor) {
  app.Click(settings_dialog::kNormalDialog, form::kOpenButton);
  ASSERT_NE(app.FindWindow(form::kNormalForm), nullptr);
  EXPECT_EQ(app.FrontWindow(), form::kNormalForm);
  // Addition, as the dialog starts: no remainders, and only the addition types.
  EXPECT_FALSE(Choices().IsReachable(form::kEveryRemainder));
  EXPECT_EQ(Choices().At(form::kRemainderNote).caption,
            u"割り算のときだけ選べます（今の計算：足し算）。");
  EXPECT_TRUE(Choices().At(form::kTypeChecks[0]).enabled);
  EXPECT_FALSE(Choices().At(form::kTypeChecks[4]).enabled);
  // Division chosen in the dialog, not yet applied: the form follows at once.
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kDivision);
  EXPECT_TRUE(Choices().IsReachable(form::kEveryRemainder));
  EXPECT_EQ(Choices().At(form::kRemainderNote).caption, u"");
  EXPECT_FALSE(Choices().At(form::kTypeChecks[0]).enabled);
  EXPECT_TRUE(Choices().At(form::kTypeChecks[4]).enabled);
  EXPECT_EQ(Choices().At(form::kTypesNote).caption,
            u"灰色の型は、今の計算（割り算）の問題には当たりません。");
}

// OK must close the form and make app.Choices() equal expected. kTypeChecks[4] maps to
// QuotientZero. The answer box's 100 with an empty minimum gives NumberBounds{0, 100}, as
// ReadBounds does.
TEST_F(ChoicesForm, OkPutsTheChoicesInForceAndCancelLeavesThemAsTheyWere) {
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kDivision);
  app.Click(settings_dialog::kNormalDialog, form::kOpenButton);
  app.Click(form::kNormalForm, form::kMixedRemainder);
  app.Click(form::kNormalForm, form::kCheckLine);
  app.Click(form::kNormalForm, form::kTypeChecks[4]);
  app.Type(form::kNormalForm, form::kAnswerMaximum, u"100");
  app.Click(form::kNormalForm, form::kOk);
  EXPECT_EQ(app.FindWindow(form::kNormalForm), nullptr);
  ProblemChoices expected;
  expected.remainder = RemainderRule::Mixed;
  expected.checkLine = true;
  expected.types = {ProblemType::QuotientZero};
  expected.answer = NumberBounds{0, 100};
  EXPECT_EQ(app.Choices(), expected);
  // Opened again it shows them; what 「キャンセル」 or the close box leaves is not in force.
  app.Click(settings_dialog::kNormalDialog, form::kOpenButton);
  EXPECT_TRUE(Choices().At(form::kMixedRemainder).value);
  EXPECT_EQ(Choices().At(form::kAnswerMaximum).text, u"100");
  // kDefaults resets only the form's controls. Leaving through Cancel or the close box must keep
  // expected in force.
  app.Click(form::kNormalForm, form::kDefaults);
  EXPECT_TRUE(Choices().At(form::kNoRemainder).value);
  EXPECT_EQ(Choices().At(form::kAnswerMaximum).text, u"");
  app.Click(form::kNormalForm, form::kCancel);
  EXPECT_EQ(app.Choices(), expected);
  app.Click(settings_dialog::kNormalDialog, form::kOpenButton);
  app.Click(form::kNormalForm, form::kDefaults);
  app.Close(form::kNormalForm);
  EXPECT_EQ(app.Choices(), expected);
}

// A minimum of 50 above a maximum of 10 keeps the form open, shows the reason in its status line
// and changes no choice.
TEST_F(ChoicesForm, ARangeThatCannotBeStaysInTheFormWithTheReason) {
  app.Click(settings_dialog::kNormalDialog, form::kOpenButton);
  app.Type(form::kNormalForm, form::kFirstMinimum, u"50");
  app.Type(form::kNormalForm, form::kFirstMaximum, u"10");
  app.Click(form::kNormalForm, form::kOk);
  ASSERT_NE(app.FindWindow(form::kNormalForm), nullptr);
  EXPECT_EQ(Choices().At(form::kStatusLine).text,
            u"「1つ目の数」の最小（50）が最大（10）より大きくなっています。入れ替えてください。");
  EXPECT_TRUE(app.Choices().IsDefault());
  // The second OK still fails, now because 99999 is out of range, and the choices stay at their
  // defaults.
  app.Type(form::kNormalForm, form::kFirstMaximum, u"99999");
  app.Click(form::kNormalForm, form::kOk);
  EXPECT_EQ(
      Choices().At(form::kStatusLine).text,
      u"「1つ目の数」には 0～9999 の数を入れてください（空けておくと「数の設定」のままです）。");
  EXPECT_TRUE(app.Choices().IsDefault());
}

// sets is taken before the choices form opens. Its summary must gain the new remainder line, after
// a newline, as soon as the form's OK is clicked, without reopening the dialog.
TEST_F(ChoicesForm, TheClassSetDialogsSummaryNamesTheChoicesInForce) {
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kDivision);
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
  app.Click(main_window::kNormalWindow, main_window::kClassSetItem);
  const Form* sets = app.FindWindow(class_set_dialog::kNormalDialog);
  ASSERT_NE(sets, nullptr);
  const std::u16string before = sets->At(class_set_dialog::kSettingsSummary).caption;
  app.Click(class_set_dialog::kNormalDialog, form::kOpenButton);
  app.Click(form::kNormalForm, form::kEveryRemainder);
  app.Click(form::kNormalForm, form::kOk);
  EXPECT_EQ(sets->At(class_set_dialog::kSettingsSummary).caption, before + u"\nあまり：全部あり");
}

// The first Next, with default choices, writes no 確かめ line. After the check line is chosen, the
// second problem's answer text ends with SheetCheckLine for number 2 and that problem's operands,
// then two CRLFs. The problem text never holds the check line.
TEST_F(ChoicesForm, NextWritesEachDivisionsCheckLineWhenTheChoicesAskAndNothingElseChanges) {
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kDivision);
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
  app.Click(main_window::kNormalWindow, main_window::kNext);
  EXPECT_EQ(app.State().AnswerText.find(u"確かめ"), std::u16string::npos);
  const std::u16string problemsBefore = app.State().ProblemText;
  app.Click(settings_dialog::kNormalDialog, form::kOpenButton);
  app.Click(form::kNormalForm, form::kCheckLine);
  app.Click(form::kNormalForm, form::kOk);
  app.Click(main_window::kNormalWindow, main_window::kNext);
  const WorksheetState& s = app.State();
  EXPECT_EQ(s.ProblemCount, 2);
  const std::u16string check = SheetCheckLine(2, {Operation::Division, s.OperandA, s.OperandB});
  EXPECT_TRUE(s.AnswerText.ends_with(check + u"\r\n\r\n"));
  EXPECT_EQ(s.ProblemText.find(u"確かめ"), std::u16string::npos);
}

// 3桁÷1桁, which no digit pair of the settings dialog offers, with one-digit quotients.
TEST_F(ChoicesForm, NextDrawsEachNumberFromItsOwnRangeAndKeepsTheAnswerInItsRange) {
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kDivision);
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
  app.Click(settings_dialog::kNormalDialog, form::kOpenButton);
  app.Type(form::kNormalForm, form::kFirstMinimum, u"100");
  app.Type(form::kNormalForm, form::kFirstMaximum, u"999");
  app.Type(form::kNormalForm, form::kSecondMinimum, u"2");
  app.Type(form::kNormalForm, form::kSecondMaximum, u"9");
  app.Type(form::kNormalForm, form::kAnswerMinimum, u"10");
  app.Type(form::kNormalForm, form::kAnswerMaximum, u"99");
  app.Click(form::kNormalForm, form::kOk);
  const WorksheetState& s = app.State();
  for (int press = 1; press <= s.ProblemLimit; ++press) {
    app.Click(main_window::kNormalWindow, main_window::kNext);
    ASSERT_EQ(s.ProblemCount, press);
    EXPECT_TRUE(s.OperandA >= 100 && s.OperandA <= 999) << s.OperandA;
    EXPECT_TRUE(s.OperandB >= 2 && s.OperandB <= 9) << s.OperandB;
    EXPECT_TRUE(s.ResultValue >= 10 && s.ResultValue <= 99) << s.ResultValue;
  }

  // Answers no pair of the ranges reaches: the press changes nothing and says so.
  app.Click(main_window::kNormalWindow, main_window::kClear);
  app.Click(settings_dialog::kNormalDialog, form::kOpenButton);
  app.Type(form::kNormalForm, form::kAnswerMinimum, u"500");
  app.Type(form::kNormalForm, form::kAnswerMaximum, u"");
  app.Click(form::kNormalForm, form::kOk);
  // before is a copy, so the comparison shows the refused press left the whole state unchanged.
  // The main window's status line must give a reason.
  const WorksheetState before = s;
  app.Click(main_window::kNormalWindow, main_window::kNext);
  EXPECT_EQ(s, before);
  EXPECT_NE(app.FindWindow(main_window::kNormalWindow)->At(main_window::kStatusLine).text, u"");
}

}  // namespace
}  // namespace tavimo

/*
 * Tests the class-set dialog. SettingsSummary must describe settings in the dialog's words, and
 * Grouped must insert thousands separators. TooFewProblemsMessage must cite distinct problems
 * across all sheets, or only within one sheet, depending on the choices and the sheet count.
 * Through a full Application with a RecordingPdf, the file checks where answer pages fall in the
 * saved document and what the status line reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "class_set/set_settings.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "settings/settings_dialog_controls.h"
#include "support/fixed_pitch_widths.h"
#include "support/recording_pdf.h"
#include "ui/application.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/class_set_dialog_form.h"
#include "ui/class_set_messages.h"
#include "ui/class_set_summary.h"
#include "ui/main_window_controls.h"

namespace tavimo {
namespace {

namespace dialog = class_set_dialog;

// One settings value and the summary text it must produce.
struct SummaryCase {
  const char* name;
  ClassSetSettings settings;
  std::u16string_view summary;
};

// Multiplication and division summaries carry no carry line, even when a carry rule is passed, as
// the division case does with Mixed.
TEST(ClassSetSummary, SaysTheSettingsInTheDialogsWords) {
  const SummaryCase cases[] = {
      SummaryCase{"nominal_addition_with_carrying",
                  DigitPair(Operation::Addition, 3, CarryRule::Required),
                  u"計算：足し算　数：2桁－2桁\n繰り上がり：有り（1カ所以上）　1枚に15問"},
      SummaryCase{"nominal_subtraction_borrows_in_a_free_range",
                  FreeRange(Operation::Subtraction, CarryRule::None, 10, 99, 12),
                  u"計算：引き算　数：10～99\n繰り下がり：無し　1枚に12問"},
      SummaryCase{"nominal_mixed_carries_and_borrows",
                  FreeRange(Operation::Either, CarryRule::Mixed, 0, 20),
                  u"計算：足し引き（ランダム）　数：0～20\n繰り上がり・繰り下がり：混ぜる　"
                  u"1枚に15問"},
      SummaryCase{"nominal_multiplication_has_no_carry_rule",
                  DigitPair(Operation::Multiplication, 2),
                  u"計算：掛け算　数：2桁－1桁\n1枚に15問"},
      SummaryCase{"nominal_column_division",
                  DigitPair(Operation::Division, 8, CarryRule::Mixed, SheetKind::Column),
                  u"計算：割り算　数：4桁－3桁\n1枚に15問"}};
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sides are compared as UTF-8, so a failure prints readable Japanese.
    EXPECT_EQ(ToUtf8(SettingsSummary(c.settings)), ToUtf8(c.summary));
  }
}

TEST(ClassSetDialogMessages, GroupCountsByThousands) {
  EXPECT_EQ(Grouped(0), u"0");
  EXPECT_EQ(Grouped(999), u"999");
  EXPECT_EQ(Grouped(1000), u"1,000");
  EXPECT_EQ(Grouped(15000), u"15,000");
  // A number above a million gets two separators: 99,980,001.
  EXPECT_EQ(Grouped(99980001), u"99,980,001");
}

TEST(ClassSetDialogMessages, TooFewProblemsGivesBothNumbersForWhatTheChoicesAsk) {
  // There are 36 possible problems, but 48 are needed to keep 4 sheets free of repeats, so the
  // message names both numbers and the three ways out.
  EXPECT_EQ(ToUtf8(TooFewProblemsMessage(36, 48, kEveryChoice, 4)),
            "この設定でできる問題は36通りですが、4枚を通して同じ問題を出さないには48通りいります。"
            "数の範囲を広げるか、枚数を減らすか、「問題が足りないときは、ほかの枚と同じ問題も"
            "使う」を選んでください。");
  // One sheet, or repeats allowed across sheets: the sheet itself needs its problems.
  for (const auto& [choices, sheets] :
       {std::pair{kEveryChoice, 1}, std::pair{SetChoices{true, false, true}, 40}}) {
    // For both pairs the message speaks of the 15 problems one sheet needs, not of a count across
    // sheets.
    const std::string message = ToUtf8(TooFewProblemsMessage(6, 15, choices, sheets));
    EXPECT_NE(message.find("できる問題は6通りですが、1枚の中で同じ問題を出さないには15通り"),
              std::string::npos)
        << message;
  }
  // The count of possible problems appears grouped, here as 2,025.
  EXPECT_NE(ToUtf8(TooFewProblemsMessage(2025, 15000, kEveryChoice, 1000)).find("2,025通り"),
            std::string::npos);
}

// The set dialog on its own, with a PDF export that keeps what it was given (RecordingPdf).
constexpr Paper kA4{595.276, 841.89, 0, 0, 0, 0};
// The same screen size as the application tests.
constexpr TwipSize kScreen{28800, 16200};

// Searches for text as a substring of any placed text on the page.
bool HasText(const Page& page, std::u16string_view text) {
  for (const PageText& placed : page.texts) {
    if (placed.text.find(text) != std::u16string::npos) return true;
  }
  return false;
}

struct AnswersCase {
  const char* name;
  std::string_view option;
  // Which of the pages for three sheets should contain answers.
  std::vector<bool> answerPages;  // page by page, for three sheets
};

// The program at the class-set dialog, for three sheets exactly: 1 + 1 to 9 + 9, a + b and b + a
// the same, is 9 · 10 / 2 = 45 different problems.
struct ThreeSheetsInTheDialog {
  // Applies the settings dialog first, then opens the class-set dialog from the main window's menu
  // and asks for three sheets.
  ThreeSheetsInTheDialog() {
    app.Start();
    app.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    app.Click(main_window::kNormalWindow, main_window::kClassSetItem);
    app.Type(dialog::kNormalDialog, dialog::kSheetCount, u"3");
  }

  CountingClock clock;
  RandomSource random{clock, 1};
  RecordingPdf pdf;
  // pdf is declared before app, so it exists when app receives its address through
  // PlatformServices.
  Application app{random, kScreen, PlatformServices{.pdf = &pdf}};
};

TEST(ClassSetDialogAnswers, ComeWhereTheDialogPutsThem) {
  const AnswersCase cases[] = {
      AnswersCase{"nominal_after_all_sheets",
                  dialog::kAnswersAfterAll,
                  {false, false, false, true, true, true}},
      AnswersCase{"nominal_after_each_sheet",
                  dialog::kAnswersAfterEach,
                  {false, true, false, true, false, true}},
      AnswersCase{"nominal_none", dialog::kNoAnswers, {false, false, false}}};
  for (const AnswersCase& c : cases) {
    SCOPED_TRACE(c.name);
    ThreeSheetsInTheDialog program;
    Application& app = program.app;
    app.Click(dialog::kNormalDialog, c.option);
    // B5 is chosen, and the document records it. Pages are still laid out on kA4 with
    // FixedPitchWidths, so the page count does not depend on real fonts.
    app.Click(dialog::kNormalDialog, dialog::kPaperB5);
    app.Click(dialog::kNormalDialog, dialog::kSavePdf);
    ASSERT_EQ(program.pdf.saved.size(), 1u);
    const PrintDocument& document = program.pdf.saved.front();
    EXPECT_EQ(document.paper, PaperSize::B5);
    EXPECT_EQ(document.title, u"宿　題");
    FixedPitchWidths widths;
    const std::vector<Page> pages = document.layOut(kA4, widths);
    // Three pages without answers and six with them, one page per sheet and one per answer set.
    ASSERT_EQ(pages.size(), c.answerPages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
      // "（こたえ）" marks an answer page. "After all" gives three problem pages and then three answer
      // pages, while "after each" alternates them.
      EXPECT_EQ(HasText(pages[i], u"（こたえ）"), c.answerPages[i]) << "page " << i + 1;
    }
    // The status line states the page count of what was saved: 3 without answers, 6 otherwise.
    const std::u16string pagesSaid = c.answerPages.size() == 3 ? u"3ページ" : u"6ページ";
    EXPECT_EQ(app.FindWindow(dialog::kNormalDialog)->At(dialog::kStatusLine).text,
              Joined({u"3枚（", pagesSaid, u"）をPDFに保存しました。"}));
  }
}

}  // namespace
}  // namespace tavimo

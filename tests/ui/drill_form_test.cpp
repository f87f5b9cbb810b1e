/*
 * Drives the drills' form through a started Application and checks what it reads, says and saves.
 * Each test builds a fresh ProgramAtTheForm, which starts the program, opens the form from the
 * normal main window and keeps every PDF in a RecordingPdf. The tests then click or type controls
 * and compare the result with the drill layer's own output. RulesChosen is checked against
 * DrillRules values. Status lines are checked against the form's messages. Saved PDFs are laid out
 * by TextsOf and compared with a document that DrawDrillSet and DrillSetDocument build from the
 * same rules, title, seed and count.
 */
#include "ui/drill_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet_text.h"
#include "core/utf8.h"
#include "drill/drill_set.h"
#include "support/fixed_pitch_widths.h"
#include "support/recording_pdf.h"
#include "ui/application.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/drill_form_controls.h"
#include "ui/drill_messages.h"
#include "ui/main_window_controls.h"

namespace tavimo {
namespace {

namespace dialog = class_set_dialog;
namespace form = drill_form;

// TextsOf lays both the saved and the expected documents out on this one paper with the same
// widths, so their text lists compare like for like.
constexpr Paper kA4{595.276, 841.89, 0, 0, 0, 0};
constexpr TwipSize kScreen{28800, 16200};

// The program with the drills' form open from the normal main window, its PDFs kept.
struct ProgramAtTheForm {
  // Start must come before the click, because the drills item is clicked on the started main
  // window. Every test therefore begins with the form already open.
  ProgramAtTheForm() {
    app.Start();
    app.Click(main_window::kNormalWindow, main_window::kDrillsItem);
  }
  // FindWindow's result is dereferenced and cast unchecked, so this holds only while the form is
  // open and the window under kForm is a DrillForm.
  DrillForm& Form() { return static_cast<DrillForm&>(*app.FindWindow(form::kForm)); }
  void Click(std::string_view control) { app.Click(form::kForm, control); }
  // The drills' form reads its status from the control name it shares with the class set dialog.
  std::u16string Status() { return Form().At(dialog::kStatusLine).text; }

  // The members are built in declaration order, so clock and random exist before app takes them,
  // and pdf exists before its address goes into PlatformServices.
  CountingClock clock;
  RandomSource random{clock, 1};
  RecordingPdf pdf;
  // The pdf pointer makes every PDF the form saves land in pdf.saved, where the tests count and
  // read them.
  Application app{random, kScreen, PlatformServices{.pdf = &pdf}};
};

// Each page adds its texts and then a "--" marker. A page with texts a and b followed by a page
// with c gives {a, b, --, c, --}. Comparing these lists therefore also compares where the pages
// break.
std::vector<std::u16string> TextsOf(const PrintDocument& document) {
  FixedPitchWidths widths;
  std::vector<std::u16string> texts;
  for (const Page& page : document.layOut(kA4, widths)) {
    for (const PageText& text : page.texts) texts.push_back(text.text);
    texts.push_back(u"--");
  }
  return texts;
}

// The clicks are applied in order to a freshly opened form, and the whole DrillRules it then
// reports must equal rules.
struct RulesCase {
  const char* name;
  std::vector<std::string_view> clicks;
  DrillRules rules;
};

// The result is the default DrillRules with only the grid's operation and size set, so each case
// states just what its clicks change.
DrillRules GridRulesOf(Operation operation, GridSize size) {
  DrillRules rules;
  rules.grid.grid = {operation, size};
  rules.table.dan = kAllDan;  // as the 段 are checked at first
  return rules;
}

TEST(DrillForm, ReadsItsControlsIntoTheDrillsRules) {
  DrillRules leftHanded = GridRulesOf(Operation::Multiplication, GridSize::Eight);
  leftHanded.grid.leftHanded = true;
  leftHanded.grid.recordSheet = true;
  leftHanded.grid.sameGrid = true;
  // Every 段 starts checked, and the case's clicks on kDan[0] to kDan[4] and on kDan[8] clear
  // those. The bits left are DanBit(6), DanBit(7) and DanBit(8). The true here stands where the
  // kWeakFacts click sets its choice.
  DrillRules table = GridRulesOf(Operation::Addition, GridSize::Ten);
  table.kind = DrillKind::TimesTable;
  table.table = {static_cast<std::uint16_t>(DanBit(6) | DanBit(7) | DanBit(8)), FactOrder::Shuffled,
                 true, TimesTableLength::Twelve};
  // With no clicks, the form's first state must match the 10 × 10 addition grid. The other cases
  // reach Division on 5 × 5 through kOperations[3] and kSizes[3], and Multiplication on 8 × 8
  // through kOperations[2] and kSizes[1].
  RulesCase cases[] = {
      {"nominal: a 10 × 10 addition grid at first",
       {},
       GridRulesOf(Operation::Addition, GridSize::Ten)},
      {"nominal: division on 5 × 5",
       {form::kOperations[3], form::kSizes[3]},
       GridRulesOf(Operation::Division, GridSize::Five)},
      {"nominal: the class's grid, left-handed, with a record",
       {form::kOperations[2], form::kSizes[1], form::kLeftHanded, form::kRecordSheet,
        form::kSameGrid},
       leftHanded},
      {"nominal: 6, 7 and 8 の段 shuffled, weighted, 12 a sheet",
       {form::kTimesTable, form::kDan[0], form::kDan[1], form::kDan[2], form::kDan[3],
        form::kDan[4], form::kDan[8], form::kOrderShuffled, form::kTwelve, form::kWeakFacts},
       table},
  };
  for (const RulesCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new program for each case keeps one case's clicks from carrying into the next.
    ProgramAtTheForm program;
    for (std::string_view click : c.clicks) program.Click(click);
    EXPECT_EQ(program.Form().RulesChosen(), c.rules);
  }
}

// What the form saves is the set the drill layer draws from the same rules, title, seed and
// pupils: the command line's set.
TEST(DrillForm, SavesTheSetTheDrillLayerDraws) {
  struct Case {
    const char* name;
    std::vector<std::string_view> clicks;
    int days;
    std::u16string_view said;
  };
  const Case cases[] = {
      {"nominal: a grid a pupil, with answers", {}, 1, u"3枚（6ページ）をPDFに保存しました。"},
      {"nominal: one grid on two days, with the record",
       {form::kRepeatedGrid, form::kRecordSheet, dialog::kAnswersAfterEach},
       2,
       u"6枚（12ページ）をPDFに保存しました。"},
      {"nominal: the times table, no answers",
       {form::kTimesTable, form::kOrderDown, dialog::kNoAnswers},
       1,
       u"3枚（3ページ）をPDFに保存しました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramAtTheForm program;
    // Every case types 3 sheets and 2 days. The 2 counts only where kRepeatedGrid is clicked, so
    // c.days is 2 there and 1 elsewhere. That gives 3 sheets (6 pages, with answers), 3 × 2 = 6
    // sheets (12 pages), and 3 sheets of 1 page each without answers.
    program.app.Type(form::kForm, dialog::kSheetCount, u"3");
    program.app.Type(form::kForm, form::kDays, u"2");
    for (std::string_view click : c.clicks) program.Click(click);
    program.Click(dialog::kSavePdf);
    EXPECT_EQ(ToUtf8(program.Status()), ToUtf8(c.said));
    ASSERT_EQ(program.pdf.saved.size(), 1u);

    // The expected set is rebuilt from what the form now holds: its rules, title and seed, with
    // the days set here from the case.
    DrillRequest request;
    request.rules = program.Form().RulesChosen();
    request.rules.grid.days = c.days;
    request.title = program.Form().At(dialog::kTitle).text;
    request.seed = program.Form().Seed();
    request.count = 3;
    // PrintOptionsAsked takes the answer choice from the same form, so the expected layout has the
    // same answer pages as the saved one.
    const PrintDocument expected =
        DrillSetDocument(DrawDrillSet(request), PrintOptionsAsked(program.Form()));
    EXPECT_EQ(TextsOf(program.pdf.saved.front()), TextsOf(expected));
  }
}

TEST(DrillForm, SaysWhyItMakesNoSet) {
  struct Case {
    const char* name;
    std::vector<std::string_view> clicks;
    std::u16string_view days;
    std::u16string said;
  };
  // The times table is chosen first, and then every 段 box is clicked. Since all start checked,
  // this leaves none checked.
  std::vector<std::string_view> noDan{form::kTimesTable};
  noDan.insert(noDan.end(), form::kDan.begin(), form::kDan.end());
  // Where the days are not read, "5" is typed only to show it is ignored. With no sheet count
  // typed, the class gives 35 sheets. So 30 days makes 35 × 30 = 1050, over the limit of 1000. A
  // non-number typed without kRepeatedGrid still saves 35 sheets (70 pages).
  const Case cases[] = {
      {"robustness: no 段", noDan, u"5", DrillRefusalMessage({DrillFault::Kind::NoDan})},
      {"robustness: weights on every fact once",
       {form::kTimesTable, form::kAllFacts, form::kWeakFacts},
       u"5",
       DrillRefusalMessage({DrillFault::Kind::WeakFactsOnAllFacts})},
      {"robustness: days that are no number",
       {form::kRepeatedGrid},
       u"あ",
       u"同じ問題の枚数は1から1000までの数で入れてください。"},
      {"robustness: days for the class beyond a set",
       {form::kRepeatedGrid},
       u"30",
       u"35人に30枚ずつでは1050枚になります。1度に作れるのは1000枚までです。人数か枚数をへらして"
       u"ください。"},
      {"edge: days typed but not chosen are not read",
       {},
       u"あ",
       u"35枚（70ページ）をPDFに保存しました。"},
      {"robustness: a code of no drill sheet", {}, u"5", std::u16string(kNoDrillCode)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramAtTheForm program;
    program.app.Type(form::kForm, form::kDays, c.days);
    // The code case is picked out by its expected message, and only that case types a code into
    // the box.
    if (c.said == kNoDrillCode) program.app.Type(form::kForm, dialog::kCode, u"ABCD-EFGH-JKLM-N");
    for (std::string_view click : c.clicks) program.Click(click);
    program.Click(dialog::kSavePdf);
    EXPECT_EQ(ToUtf8(program.Status()), ToUtf8(c.said));
  }
}

TEST(DrillForm, OffersTheChosenDrillsFramesAndTitle) {
  ProgramAtTheForm program;
  DrillForm& drills = program.Form();
  // Before any choice, only the grid's controls can be reached and the title is the grid's.
  // Choosing the times table swaps the reachable controls and the default title.
  EXPECT_TRUE(drills.IsReachable(form::kSizes[0]));
  EXPECT_FALSE(drills.IsReachable(form::kDan[0]));
  EXPECT_EQ(drills.At(dialog::kTitle).text, u"百ます計算");
  program.Click(form::kTimesTable);
  EXPECT_FALSE(drills.IsReachable(form::kSizes[0]));
  EXPECT_TRUE(drills.IsReachable(form::kWeakFacts));
  EXPECT_EQ(drills.At(dialog::kTitle).text, u"九九");
  // A title the teacher typed stays.
  program.app.Type(form::kForm, dialog::kTitle, u"あさの九九");
  program.Click(form::kGrid);
  EXPECT_EQ(drills.At(dialog::kTitle).text, u"あさの九九");
  // The days' box chooses one grid on several sheets.
  program.Click(form::kDays);
  EXPECT_TRUE(drills.At(form::kRepeatedGrid).value);
}

// A sheet's code remakes it, alone, from the form.
TEST(DrillForm, RemakesTheSheetOfACode) {
  ProgramAtTheForm program;
  // The first save makes the whole set of 2 sheets. The same request is then drawn again, so that
  // set.pupils[1].code is the code printed for the second pupil.
  program.app.Type(form::kForm, dialog::kSheetCount, u"2");
  program.Click(dialog::kSavePdf);
  DrillRequest request;
  request.rules = program.Form().RulesChosen();
  request.title = u"百ます計算";
  request.seed = program.Form().Seed();
  request.count = 2;
  // std::get throws unless the draw gives a GridSet, which a grid's rules are expected to give.
  const GridSet set = std::get<GridSet>(DrawDrillSet(request));
  // Typing a code switches the next save to remaking that one sheet, so the second PDF holds 1
  // sheet of 2 pages.
  program.app.Type(form::kForm, dialog::kCode, FromUtf8(set.pupils[1].code));
  program.Click(dialog::kSavePdf);
  EXPECT_EQ(ToUtf8(program.Status()),
            "番号 " + set.pupils[1].code + " の1枚（2ページ）をPDFに保存しました。");
  ASSERT_EQ(program.pdf.saved.size(), 2u);
  const std::vector<std::u16string> remade = TextsOf(program.pdf.saved.back());
  const std::vector<std::u16string> whole = TextsOf(program.pdf.saved.front());
  // The second pupil's grid page is the remade set's first.
  const auto second = std::find(whole.begin(), whole.end(), u"--") + 1;
  const auto remadeEnd = std::find(remade.begin(), remade.end(), u"--");
  EXPECT_TRUE(std::equal(remade.begin(), remadeEnd, second));
}

}  // namespace
}  // namespace tavimo

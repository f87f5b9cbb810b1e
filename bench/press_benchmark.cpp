// How long a press of "次へ" takes, for every operation, range and carry rule the dialogs allow,
// for the rarest free ranges, and for whole sheets and an apply.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "column/column_commands.h"
#include "core/sheet_header.h"
#include "normal/normal_commands.h"
#include "settings/settings_dialog_controls.h"
#include "ui/application.h"
#include "ui/main_window_controls.h"

namespace {

using namespace tavimo;

// Builds a sheet with both ends of the range included, so the span is high - low + 1: 1 .. 9 gives
// 9 and 1 .. 10 gives 10. Each sheet holds 15 problems and carries the headers of its kind.
WorksheetState Sheet(SheetKind kind, Integer opChoice, Integer opKind, Integer carryMode,
                     Integer rangeMode, Integer low, Integer high) {
  WorksheetState s;
  s.OpChoice = opChoice;
  s.OpKind = opKind;
  s.CarryMode = carryMode;
  s.RangeMode = rangeMode;
  s.RangeMin = low;
  s.RangeSpan = static_cast<Integer>(high - low + 1);
  s.ProblemLimit = 15;
  s.ProblemText = ProblemHeader(kind, u"宿　題");
  s.AnswerText = AnswerHeader(kind, u"宿　題");
  return s;
}

// One press on an empty sheet, measured again and again.
void Press(benchmark::State& bench, SheetKind kind, Integer opChoice, Integer opKind,
           Integer carryMode, Integer rangeMode, Integer low, Integer high) {
  SystemClock clock;
  RandomSource random(clock, 1);
  // The empty state is kept aside and copied back with timing paused, so every timed press lands
  // on the same empty sheet.
  const WorksheetState empty = Sheet(kind, opChoice, opKind, carryMode, rangeMode, low, high);
  WorksheetState s = empty;
  std::u16string problems, answers;
  SheetProblemRecord onSheet;
  for (auto _ : bench) {
    bench.PauseTiming();
    s = empty;
    bench.ResumeTiming();
    // The kind alone decides which sheet's press runs; the rest of the call is the same for both.
    const PressOutcome outcome =
        kind == SheetKind::Normal ? AddNormalProblem(s, random, {problems, answers}, {}, onSheet)
                                  : AddColumnProblem(s, random, {problems, answers}, {}, onSheet);
    benchmark::DoNotOptimize(outcome);
  }
}

// Registers one press benchmark for each kind, operation, range mode and allowed carry rule, named
// for example Press/normal/add/range3/carry plus the carry value.
void RegisterEverySetting() {
  // The names are indexed by op, which runs from 1, so the empty first name is never used.
  const char* opNames[] = {"", "add", "sub", "mul", "div", "addsub"};
  for (SheetKind kind : {SheetKind::Normal, SheetKind::Column}) {
    for (int op = 1; op <= 5; ++op) {
      // Column sheets skip op 5, the random mix of addition and subtraction.
      if (kind == SheetKind::Column && op == 5) continue;
      for (Integer rangeMode = 0; rangeMode <= 9; ++rangeMode) {
        for (Integer carry = kCarryMixed; carry <= kCarryRequired; ++carry) {
          // Multiplication and division (ops 3 and 4) are measured only under the mixed carry
          // rule.
          if ((op == 3 || op == 4) && carry != kCarryMixed) continue;
          // Op 5 becomes a random add-or-subtract choice, whose operation kind is given as
          // addition.
          const Integer opChoice = op == 5 ? kChoiceRandomAddSubtract : kChoiceFixed;
          const Integer opKind = static_cast<Integer>(op == 5 ? kOpAdd : op);
          const std::string name =
              std::string("Press/") + (kind == SheetKind::Normal ? "normal" : "column") + "/" +
              opNames[op] + "/range" + std::to_string(rangeMode) + "/carry" + std::to_string(carry);
          // The free range as the dialog opens it: 1 .. 9, raised for carries and borrows.
          const Integer high = carry == kCarryRequired ? 10 : 9;
          // The lambda copies every loop value, so each benchmark keeps its own settings after the
          // loops move on.
          benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& bench) {
            Press(bench, kind, opChoice, opKind, carry, rangeMode, 1, high);
          });
        }
      }
    }
  }
}

struct Rare {
  const char* name;
  SheetKind kind;
  Integer opKind, carryMode, low, high;
};

// Found by tavimo_rare_settings, and a few that admit no pair at all.
constexpr Rare kRareSettings[] = {
    {"normal/add/no-carry/4999..9999 (2 pairs)", SheetKind::Normal, kOpAdd, kCarryNone, 4999, 9999},
    {"normal/add/no-carry/4950..9999", SheetKind::Normal, kOpAdd, kCarryNone, 4950, 9999},
    {"normal/add/carry/10..15 (1 pair)", SheetKind::Normal, kOpAdd, kCarryRequired, 10, 15},
    {"normal/div/3350..9999", SheetKind::Normal, kOpDivide, kCarryMixed, 3350, 9999},
    {"normal/div/5000..9999", SheetKind::Normal, kOpDivide, kCarryMixed, 5000, 9999},
    {"normal/div/0..9999", SheetKind::Normal, kOpDivide, kCarryMixed, 0, 9999},
    {"normal/sub/borrow/9950..9999", SheetKind::Normal, kOpSubtract, kCarryRequired, 9950, 9999},
    {"column/div/950..9999", SheetKind::Column, kOpDivide, kCarryMixed, 950, 9999},
    {"column/div/999..9999 (10 pairs)", SheetKind::Column, kOpDivide, kCarryMixed, 999, 9999},
    {"none/add/no-carry/5000..9999", SheetKind::Normal, kOpAdd, kCarryNone, 5000, 9999},
    {"none/add/carry/0..0", SheetKind::Normal, kOpAdd, kCarryRequired, 0, 0},
    {"none/sub/borrow/9990..9999", SheetKind::Normal, kOpSubtract, kCarryRequired, 9990, 9999},
    {"none/column/div/1000..9999", SheetKind::Column, kOpDivide, kCarryMixed, 1000, 9999},
    {"none/div/0..0", SheetKind::Normal, kOpDivide, kCarryMixed, 0, 0},
};

// The passing pairs of the last few settings are remembered; five settings taken in turn (the
// rare range and its neighbours one number wider) make every press count them afresh.
void PressCold(benchmark::State& bench, const Rare& rare) {
  // Builds five sheets whose low end drops by 0 to 4 and is held at 0 by std::max, with the high
  // end fixed; 10 .. 15 gives 10 .. 15 down to 6 .. 15, while 0 .. 0 gives five identical sheets.
  SystemClock clock;
  RandomSource random(clock, 1);
  std::vector<WorksheetState> empties;
  for (int wider = 0; wider < 5; ++wider) {
    empties.push_back(Sheet(rare.kind, kChoiceFixed, rare.opKind, rare.carryMode, kRangeFree,
                            static_cast<Integer>(std::max(0, rare.low - wider)), rare.high));
  }
  WorksheetState s;
  std::u16string problems, answers;
  SheetProblemRecord onSheet;
  std::size_t turn = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    // The next sheet is copied in with timing paused, so only the press itself is measured.
    s = empties[turn++ % empties.size()];
    bench.ResumeTiming();
    const PressOutcome outcome =
        rare.kind == SheetKind::Normal
            ? AddNormalProblem(s, random, {problems, answers}, {}, onSheet)
            : AddColumnProblem(s, random, {problems, answers}, {}, onSheet);
    benchmark::DoNotOptimize(outcome);
  }
}

void RegisterRareSettings() {
  for (const Rare& rare : kRareSettings) {
    benchmark::RegisterBenchmark((std::string("Press/rare/") + rare.name).c_str(),
                                 [rare](benchmark::State& bench) { PressCold(bench, rare); });
  }
}

// A press with 「同じ問題を2度出さない」 and 「簡単すぎる問題を出さない」 on, onto a sheet holding
// `held` problems drawn the same way: the last places of a sheet, where it avoids the most
// problems, or a sheet that holds every allowed problem already and is refused. Beside them, the
// same press with both choices off, as every sheet drew before them.
struct Avoiding {
  // held counts the untimed presses that fill the sheet before it is measured; entries that give
  // no last value keep both choices on.
  const char* name;
  SheetKind kind;
  Integer opKind, carryMode, rangeMode, low, high;
  int held;
  bool choicesOn = true;
};

// Entries with a numbered range mode give 0 and 0 for the ends, which Sheet turns into a span of
// 1; entries with the free range use their own ends.
constexpr Avoiding kAvoidingSettings[] = {
    {"normal-add-4digits-14held", SheetKind::Normal, kOpAdd, kCarryMixed, 9, 0, 0, 14},
    {"normal-add-4digits-14held-choices-off", SheetKind::Normal, kOpAdd, kCarryMixed, 9, 0, 0, 14,
     false},
    {"normal-div-0to9999-14held", SheetKind::Normal, kOpDivide, kCarryMixed, kRangeFree, 0, 9999,
     14},
    {"normal-div-0to9999-14held-choices-off", SheetKind::Normal, kOpDivide, kCarryMixed, kRangeFree,
     0, 9999, 14, false},
    {"column-mul-4digits-14held", SheetKind::Column, kOpMultiply, kCarryMixed, 9, 0, 0, 14},
    {"normal-sub-0to3-5held-last-left", SheetKind::Normal, kOpSubtract, kCarryMixed, kRangeFree, 0,
     3, 5},
    {"normal-sub-0to3-6held-refused", SheetKind::Normal, kOpSubtract, kCarryMixed, kRangeFree, 0, 3,
     6},
    {"normal-add-no-carry-4999to9999-1held-refused", SheetKind::Normal, kOpAdd, kCarryNone,
     kRangeFree, 4999, 9999, 1},
    {"column-div-1to6-7held-last-left", SheetKind::Column, kOpDivide, kCarryMixed, kRangeFree, 1, 6,
     7},
};

void PressAvoiding(benchmark::State& bench, const Avoiding& setting) {
  SystemClock clock;
  RandomSource random(clock, 1);
  // One flag turns both choices on or off together, so each "choices-off" entry differs from its
  // neighbour in that flag alone.
  ProblemChoices choices;
  choices.noRepeatOnSheet = setting.choicesOn;
  choices.noTrivialProblems = setting.choicesOn;
  std::u16string problems, answers;
  // The lambda uses the one random source, the shared text buffers and the choices by reference,
  // so the untimed filling and the timed press draw the same way.
  const auto press = [&](WorksheetState& s, SheetProblemRecord& onSheet) {
    return setting.kind == SheetKind::Normal
               ? AddNormalProblem(s, random, {problems, answers}, choices, onSheet)
               : AddColumnProblem(s, random, {problems, answers}, choices, onSheet);
  };
  WorksheetState start = Sheet(setting.kind, kChoiceFixed, setting.opKind, setting.carryMode,
                               setting.rangeMode, setting.low, setting.high);
  SheetProblemRecord startRecord;
  // Fills the starting sheet with held presses, untimed, and ignores their outcomes.
  for (int i = 0; i < setting.held; ++i) press(start, startRecord);
  WorksheetState s;
  SheetProblemRecord onSheet;
  for (auto _ : bench) {
    bench.PauseTiming();
    // The state and the record of problems on the sheet are both restored, so each timed press
    // sees the same held problems.
    s = start;
    onSheet = startRecord;
    bench.ResumeTiming();
    benchmark::DoNotOptimize(press(s, onSheet));
  }
}

void RegisterAvoidingSettings() {
  for (const Avoiding& setting : kAvoidingSettings) {
    benchmark::RegisterBenchmark(
        (std::string("Press/avoiding/") + setting.name).c_str(),
        [setting](benchmark::State& bench) { PressAvoiding(bench, setting); });
  }
}

// A whole sheet through the real windows: start, "完了", fifteen presses.
void WholeSheet(benchmark::State& bench, bool column) {
  // Everything, including building the application and its random source, is inside the timed
  // loop.
  for (auto _ : bench) {
    SystemClock clock;
    RandomSource random(clock, 1);
    Application app(random, {28800, 16200});
    app.Start();
    // A column sheet is reached by switching kind in the normal dialog first; the dialog and
    // window named below follow from that choice.
    if (column) app.Click(settings_dialog::kNormalDialog, settings_dialog::kSwitchKind);
    const std::string_view dialog =
        column ? settings_dialog::kColumnDialog : settings_dialog::kNormalDialog;
    const std::string_view main = column ? main_window::kColumnWindow : main_window::kNormalWindow;
    if (column) app.Click(dialog, settings_dialog::kDivision);
    // Both kinds get 999 as their maximum before "完了".
    app.Type(dialog, settings_dialog::kMaximum, u"999");
    app.Click(dialog, settings_dialog::kDone);
    for (int i = 0; i < 15; ++i) app.Click(main, main_window::kNext);
    benchmark::DoNotOptimize(app.State().ProblemCount);
  }
}

void BM_WholeNormalSheet(benchmark::State& bench) {
  WholeSheet(bench, false);
}
BENCHMARK(BM_WholeNormalSheet);

void BM_WholeColumnDivisionSheet(benchmark::State& bench) {
  WholeSheet(bench, true);
}
BENCHMARK(BM_WholeColumnDivisionSheet);

// "完了" on a full sheet: reopening the dialog and applying, including the check that some
// problem fits the settings.
void BM_Apply(benchmark::State& bench) {
  // The application is started, applied and filled with fifteen problems once, untimed; only the
  // reopen-and-apply below is measured.
  SystemClock clock;
  RandomSource random(clock, 1);
  Application app(random, {28800, 16200});
  app.Start();
  app.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
  for (int i = 0; i < 15; ++i) app.Click(main_window::kNormalWindow, main_window::kNext);
  for (auto _ : bench) {
    // Each iteration reopens the settings, sets the range to 0 .. 9999 with no carrying, and
    // applies, so every apply meets the same sheet and settings.
    app.Click(main_window::kNormalWindow, main_window::kSettingsItem);
    app.Type(settings_dialog::kNormalDialog, settings_dialog::kMinimum, u"0");
    app.Type(settings_dialog::kNormalDialog, settings_dialog::kMaximum, u"9999");
    app.Click(settings_dialog::kNormalDialog, settings_dialog::kCarryNone);
    app.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
  }
}
BENCHMARK(BM_Apply);

// The comma expression runs the three registrations when this constant is initialized, before any
// benchmark runs.
const bool kRegistered =
    (RegisterEverySetting(), RegisterRareSettings(), RegisterAvoidingSettings(), true);

}  // namespace

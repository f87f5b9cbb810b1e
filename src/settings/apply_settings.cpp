/*
 * Carries out the dialog's 完了 step in a fixed order: range boxes made readable, title tidied,
 * problem limit and font fitted with surplus problems cut, headers rebuilt, and only then range,
 * carry rule, operation and range mode written. The operation in force is captured before
 * WriteRangeAndRules, so a column sheet can compare old and new operation, both to set the undo
 * floor and to restore the row gap. A normal sheet's boxes take the rebuilt texts before the range
 * is written; a column sheet's take them afterwards, once RestoreRowGap has run.
 */
#include "settings/apply_settings.h"

#include <string>

#include "column/column_apply.h"
#include "column/problem_records.h"
#include "core/cut_last_problem.h"
#include "core/operand_rules.h"
#include "core/sheet_header.h"
#include "settings/box_number.h"
#include "settings/dialog_rules.h"
#include "settings/settings_dialog_controls.h"

namespace tavimo {

namespace {

// The operation in force, with "足し引き（ランダム）" as code 5 of its own.
constexpr Integer kRandomAddSubtractCode = 5;

// An empty or unreadable box gets its default; a number too large for 16 bits is corrected as
// an over-long box would be when it loses the focus.
void GiveBoxesReadableNumbers(SettingsDialog& dialog) {
  // Each range box with the text it gets when empty and when its number is out of range; only the
  // maximum's two differ (9 and 9999).
  struct Box {
    std::string_view name;
    std::u16string_view whenEmpty;
    std::u16string_view whenOutOfRange;
  };
  for (const Box& box : {Box{settings_dialog::kMinimum, u"1", u"1"},
                         Box{settings_dialog::kMaximum, u"9", u"9999"}}) {
    // A Number reading is left as typed, so negative or above-9999 values are handled later, in
    // WriteRangeAndRules.
    const BoxNumber number = ReadBoxNumber(dialog.Text(box.name));
    if (number.reading == BoxNumber::Reading::Empty) dialog.SetText(box.name, box.whenEmpty);
    if (number.reading == BoxNumber::Reading::OutOfRange) {
      dialog.SetText(box.name, box.whenOutOfRange);
    }
  }
}

// An empty reading has value 0, but after GiveBoxesReadableNumbers both range boxes read as
// numbers.
Integer NumberIn(const SettingsDialog& dialog, std::string_view box) {
  return ReadBoxNumber(dialog.Text(box)).value;
}

// Column sheets always take 15 problems at 10 points; a normal sheet takes 12 at 10.5 points only
// with the twelve-problem option selected, else 15 at 9 points.
void FitSheetToProblemLimit(SettingsDialog& dialog, SheetWindow& window, WorksheetState& s) {
  if (dialog.Kind() == SheetKind::Column) {
    window.SetSheetFontSize(10);
    s.ProblemLimit = 15;
    return;
  }
  if (!dialog.IsSelected(settings_dialog::kTwelveProblems)) {
    window.SetSheetFontSize(9);
    s.ProblemLimit = 15;
    return;
  }
  window.SetSheetFontSize(10.5);
  s.ProblemLimit = 12;
  // A sheet already past 12 loses its last problems one at a time from both texts, the window
  // boxes following each cut; 15 problems lose three.
  while (s.ProblemCount > 12) {
    s.ProblemText = CutLastProblem(s.ProblemText);
    s.AnswerText = CutLastProblem(s.AnswerText);
    window.Boxes().problems = s.ProblemText;
    window.Boxes().answers = s.AnswerText;
    --s.ProblemCount;
  }
}

// Each sheet text gets the header of the dialog's kind in front of its body. A text without a
// header (nothing applied yet) has no body.
void RebuildHeaders(SheetKind kind, const std::u16string& title, WorksheetState& s) {
  std::u16string problemBody =
      s.ProblemText.empty() ? u"" : std::u16string(SheetBody(s.ProblemText));
  // Only the problem body is tidied for column sheets; the answer body is kept as it is.
  if (kind == SheetKind::Column) problemBody = TidyColumnBody(problemBody);
  const std::u16string answerBody =
      s.AnswerText.empty() ? u"" : std::u16string(SheetBody(s.AnswerText));
  s.ProblemText = ProblemHeader(kind, title) + problemBody;
  s.AnswerText = AnswerHeader(kind, title) + answerBody;
}

Integer OperationInForce(const WorksheetState& s) {
  // While random add/subtract is chosen, its own code stands for the operation in place of OpKind.
  return s.OpChoice == kChoiceRandomAddSubtract ? kRandomAddSubtractCode : s.OpKind;
}

void WriteOperation(const SettingsDialog& dialog, WorksheetState& s, RandomSource& random) {
  struct Choice {
    std::string_view option;
    Integer opKind;
  };
  // With no operation option selected, OpChoice and OpKind keep their old values.
  for (const Choice& choice : {Choice{settings_dialog::kAddition, kOpAdd},
                               Choice{settings_dialog::kSubtraction, kOpSubtract},
                               Choice{settings_dialog::kMultiplication, kOpMultiply},
                               Choice{settings_dialog::kDivision, kOpDivide}}) {
    if (dialog.IsSelected(choice.option)) {
      s.OpChoice = kChoiceFixed;
      s.OpKind = choice.opKind;
    }
  }
  // Tested after the four fixed options; the state and the random source go to PickRandomOperation
  // at once.
  if (dialog.IsSelected(settings_dialog::kRandomAddSubtract)) {
    s.OpChoice = kChoiceRandomAddSubtract;
    PickRandomOperation(s, random);
  }
}

void WriteCarryMode(const SettingsDialog& dialog, WorksheetState& s) {
  // With none of the three carry options selected, CarryMode keeps its old value.
  if (dialog.IsSelected(settings_dialog::kCarryMixed)) s.CarryMode = kCarryMixed;
  if (dialog.IsSelected(settings_dialog::kCarryNone)) s.CarryMode = kCarryNone;
  if (dialog.IsSelected(settings_dialog::kCarryRequired)) s.CarryMode = kCarryRequired;
}

void WriteRangeMode(const SettingsDialog& dialog, WorksheetState& s) {
  if (dialog.IsSelected(settings_dialog::kFreeRange)) s.RangeMode = kRangeFree;
  for (std::size_t pair = 0; pair < settings_dialog::kDigitPairs.size(); ++pair) {
    if (dialog.IsSelected(settings_dialog::kDigitPairs[pair])) {
      // The pair at index i gives range mode i + 1, matching settings_dialog::RangeOption:
      // Option13 gives mode 3.
      s.RangeMode = static_cast<Integer>(pair + 1);
    }
  }
}

// Writes range, carry rule, operation and range mode, unless the boxes give no valid range; then
// every one of them keeps its old value.
RangeApplied WriteRangeAndRules(SettingsDialog& dialog, WorksheetState& s, RandomSource& random,
                                Integer oldOperation) {
  // This first check reads the boxes before any clamp, so minimum 5 with maximum 3 stops here with
  // nothing written.
  if (NumberIn(dialog, settings_dialog::kMaximum) < NumberIn(dialog, settings_dialog::kMinimum))
    return RangeApplied::MaximumBelowMinimum;
  // A negative minimum becomes 0 and a maximum above 9999 becomes 9999 in the boxes themselves, so
  // the dialog shows the corrected numbers.
  if (NumberIn(dialog, settings_dialog::kMinimum) < 0)
    dialog.SetText(settings_dialog::kMinimum, u"0");
  if (NumberIn(dialog, settings_dialog::kMaximum) > 9999)
    dialog.SetText(settings_dialog::kMaximum, u"9999");
  const Integer minimum = NumberIn(dialog, settings_dialog::kMinimum);
  const Integer maximum = NumberIn(dialog, settings_dialog::kMaximum);
  // A minimum above 9999 survives the clamps and would leave operands beyond four digits.
  if (maximum < minimum) return RangeApplied::MaximumBelowMinimum;
  s.RangeMin = minimum;
  // The span counts both ends: minimum 3 and maximum 7 give 5; after the clamps it is at most
  // 10000.
  s.RangeSpan = static_cast<Integer>(maximum - minimum + 1);
  WriteCarryMode(dialog, s);
  WriteOperation(dialog, s, random);
  WriteRangeMode(dialog, s);
  // Only a column sheet whose operation changed moves UndoFloor up to the current ProblemCount.
  if (dialog.Kind() == SheetKind::Column && oldOperation != s.OpKind) {
    s.UndoFloor = s.ProblemCount;
  }
  return RangeApplied::Written;
}

}  // namespace

RangeApplied ApplySettings(SettingsDialog& dialog, SheetWindow& window, WorksheetState& s,
                           RandomSource& random) {
  const SheetKind kind = dialog.Kind();
  // Runs before the carry rule, which raises only a maximum it can read as a number.
  GiveBoxesReadableNumbers(dialog);
  if (dialog.IsSelected(settings_dialog::kCarryRequired)) ApplyMaximumRule(dialog);
  window.EnableCommands();
  // The tidied title goes back into the box and later into PrintTitle, so dialog and state hold
  // the same text.
  const std::u16string title = TidyTitle(kind, dialog.Text(settings_dialog::kTitle));
  dialog.SetText(settings_dialog::kTitle, title);
  FitSheetToProblemLimit(dialog, window, s);
  if (kind == SheetKind::Column) KeepWholeRows(s, window.Boxes().problems);
  RebuildHeaders(kind, title, s);
  if (kind == SheetKind::Column) RetitleSavedSheets(s, title);
  if (kind == SheetKind::Normal) {
    window.Boxes().problems = s.ProblemText;
    window.Boxes().answers = s.AnswerText;
  }
  s.PrintTitle = title;
  // Taken before the range is written, since WriteRangeAndRules may change OpChoice and OpKind.
  const Integer oldOperation = OperationInForce(s);
  const RangeApplied range = WriteRangeAndRules(dialog, s, random, oldOperation);
  if (kind == SheetKind::Column) {
    RestoreRowGap(s, oldOperation);
    window.Boxes().problems = s.ProblemText;
    window.Boxes().answers = s.AnswerText;
  }
  return range;
}

}  // namespace tavimo

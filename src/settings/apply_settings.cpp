#include "settings/apply_settings.h"

#include <string>

#include "column/column_apply.h"
#include "column/retitle_saved_sheets.h"
#include "core/operand_rules.h"
#include "core/sheet_header.h"
#include "normal/cut_last_problem.h"
#include "settings/box_number.h"
#include "settings/dialog_rules.h"

namespace tavimo {

namespace {

// The operation in force, with "足し引き（ランダム）" as code 5 of its own.
constexpr Integer kRandomAddSubtractCode = 5;

// An empty or unreadable box gets its default; a number too large for 16 bits is corrected as
// an over-long box would be when it loses the focus.
void GiveBoxesReadableNumbers(SettingsDialog& dialog) {
  struct Box {
    std::string_view name;
    std::u16string_view whenEmpty;
    std::u16string_view whenOutOfRange;
  };
  for (const Box& box : {Box{"Text1", u"1", u"1"}, Box{"Text2", u"9", u"9999"}}) {
    const BoxNumber number = ReadBoxNumber(dialog.Text(box.name));
    if (number.reading == BoxNumber::Reading::Empty) dialog.SetText(box.name, box.whenEmpty);
    if (number.reading == BoxNumber::Reading::OutOfRange) {
      dialog.SetText(box.name, box.whenOutOfRange);
    }
  }
}

Integer NumberIn(const SettingsDialog& dialog, std::string_view box) {
  return ReadBoxNumber(dialog.Text(box)).value;
}

void FitSheetToProblemLimit(SettingsDialog& dialog, SheetWindow& window, WorksheetState& s) {
  if (dialog.Kind() == SheetKind::Column) {
    window.SetSheetFontSize(10);
    s.ProblemLimit = 15;
    return;
  }
  if (!dialog.IsSelected("Option9")) {
    window.SetSheetFontSize(9);
    s.ProblemLimit = 15;
    return;
  }
  window.SetSheetFontSize(10.5);
  s.ProblemLimit = 12;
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
  std::u16string problemBody = s.ProblemText.empty() ? u"" : std::u16string(SheetBody(s.ProblemText));
  if (kind == SheetKind::Column) problemBody = TidyColumnBody(problemBody);
  const std::u16string answerBody =
      s.AnswerText.empty() ? u"" : std::u16string(SheetBody(s.AnswerText));
  s.ProblemText = ProblemHeader(kind, title) + problemBody;
  s.AnswerText = AnswerHeader(kind, title) + answerBody;
}

Integer OperationInForce(const WorksheetState& s) {
  return s.OpChoice == kChoiceRandomAddSubtract ? kRandomAddSubtractCode : s.OpKind;
}

void WriteOperation(const SettingsDialog& dialog, WorksheetState& s, RandomSource& random) {
  struct Choice {
    std::string_view option;
    Integer opKind;
  };
  for (const Choice& choice : {Choice{"Option3", kOpAdd}, Choice{"Option4", kOpSubtract},
                               Choice{"Option6", kOpMultiply}, Choice{"Option7", kOpDivide}}) {
    if (dialog.IsSelected(choice.option)) {
      s.OpChoice = kChoiceFixed;
      s.OpKind = choice.opKind;
    }
  }
  if (dialog.IsSelected("Option5")) {
    s.OpChoice = kChoiceRandomAddSubtract;
    PickRandomOperation(s, random);
  }
}

void WriteCarryMode(const SettingsDialog& dialog, WorksheetState& s) {
  if (dialog.IsSelected("Option1")) s.CarryMode = kCarryMixed;
  if (dialog.IsSelected("Option2")) s.CarryMode = kCarryNone;
  if (dialog.IsSelected("Option20")) s.CarryMode = kCarryRequired;
}

void WriteRangeMode(const SettingsDialog& dialog, WorksheetState& s) {
  if (dialog.IsSelected("Option8")) s.RangeMode = kRangeFree;
  for (int mode = 1; mode <= 9; ++mode) {
    if (dialog.IsSelected("Option" + std::to_string(10 + mode))) {
      s.RangeMode = static_cast<Integer>(mode);
    }
  }
}

// Writes range, carry rule, operation and range mode, unless the boxes give no valid range; then
// every one of them keeps its old value.
void WriteRangeAndRules(SettingsDialog& dialog, WorksheetState& s, RandomSource& random,
                        Integer oldOperation) {
  if (NumberIn(dialog, "Text2") < NumberIn(dialog, "Text1")) return;
  if (NumberIn(dialog, "Text1") < 0) dialog.SetText("Text1", u"0");
  if (NumberIn(dialog, "Text2") > 9999) dialog.SetText("Text2", u"9999");
  const Integer minimum = NumberIn(dialog, "Text1");
  const Integer maximum = NumberIn(dialog, "Text2");
  // A minimum above 9999 survives the clamps and would leave operands beyond four digits.
  if (maximum < minimum) return;
  s.RangeMin = minimum;
  s.RangeSpan = static_cast<Integer>(maximum - minimum + 1);
  WriteCarryMode(dialog, s);
  WriteOperation(dialog, s, random);
  WriteRangeMode(dialog, s);
  if (dialog.Kind() == SheetKind::Column && oldOperation != s.OpKind) {
    s.UndoFloor = s.ProblemCount;
  }
}

}  // namespace

void ApplySettings(SettingsDialog& dialog, SheetWindow& window, WorksheetState& s,
                   RandomSource& random) {
  const SheetKind kind = dialog.Kind();
  GiveBoxesReadableNumbers(dialog);
  if (dialog.IsSelected("Option20")) ApplyMaximumRule(dialog);
  window.EnableCommands();
  const std::u16string title = TidyTitle(kind, dialog.Text("Text3"));
  dialog.SetText("Text3", title);
  FitSheetToProblemLimit(dialog, window, s);
  if (kind == SheetKind::Column) KeepWholeRows(s, window.Boxes().problems);
  RebuildHeaders(kind, title, s);
  if (kind == SheetKind::Column) RetitleSavedSheets(s, title);
  if (kind == SheetKind::Normal) {
    window.Boxes().problems = s.ProblemText;
    window.Boxes().answers = s.AnswerText;
  }
  s.PrintTitle = title;
  const Integer oldOperation = OperationInForce(s);
  WriteRangeAndRules(dialog, s, random, oldOperation);
  if (kind == SheetKind::Column) {
    RestoreRowGap(s, oldOperation);
    window.Boxes().problems = s.ProblemText;
    window.Boxes().answers = s.AnswerText;
  }
}

}  // namespace tavimo

#include "normal/normal_commands.h"

#include "core/column_divisor.h"
#include "core/cut_last_problem.h"
#include "core/operand_rules.h"
#include "core/sheet_draw.h"
#include "core/sheet_text.h"
#include "normal/problem_line.h"

namespace tavimo {

namespace {

// "足し引き（ランダム）": when the range admits only one of the two operations, every problem takes
// that one rather than half the presses failing; and when the sheet holds every allowed problem of
// the first, the other may still have some.
SheetDraw DrawEitherOperation(WorksheetState& s, RandomSource& random, const DrawRules& rules,
                              const SheetAvoids& avoids) {
  PickRandomOperation(s, random);
  const SheetDraw first = DrawSheetProblem(s, random, rules, avoids);
  if (first != SheetDraw::NoPairFound && first != SheetDraw::AllOnSheet) return first;
  s.OpKind = static_cast<Integer>(kOpAdd + kOpSubtract - s.OpKind);
  const SheetDraw other = DrawSheetProblem(s, random, rules, avoids);
  // What stops the press is the sheet when either operation had problems left but for it.
  return other == SheetDraw::NoPairFound ? first : other;
}

}  // namespace

PressOutcome AddNormalProblem(WorksheetState& s, RandomSource& random, SheetBoxes boxes,
                              const ProblemChoices& choices, SheetProblemRecord& onSheet) {
  if (s.ProblemCount == s.ProblemLimit) return PressOutcome::SheetFull;
  if (s.OpKind == kOpNone) return PressOutcome::NothingApplied;
  onSheet.KeepFirst(s.ProblemCount);
  const CurrentProblem before = SaveCurrentProblem(s);
  const DrawRules rules = DrawRulesFor(SheetKind::Normal, choices);
  const SheetAvoids avoids = AvoidsOf(choices, onSheet);
  const SheetDraw drawn = s.OpChoice == kChoiceRandomAddSubtract
                              ? DrawEitherOperation(s, random, rules, avoids)
                              : DrawSheetProblem(s, random, rules, avoids);
  if (const PressOutcome outcome = AcceptOrRestore(s, before, drawn);
      outcome != PressOutcome::Added) {
    return outcome;
  }
  ++s.ProblemCount;
  const int n = s.ProblemCount;
  onSheet.Record(n, DrawnProblem(s));
  // The boxes show the last line without its trailing breaks; the state keeps them so that the
  // next line can be appended as it stands.
  boxes.problems = s.ProblemText + ProblemLine(n, s.OperandA, s.OpKind, s.OperandB);
  s.ProblemText = boxes.problems + LineBreaks(3);
  const std::u16string answer =
      AnswerBlock(n, s.OperandA, s.OpKind, s.OperandB, s.ResultValue, choices);
  boxes.answers = s.AnswerText + answer;
  s.AnswerText = boxes.answers + BreaksAfterBlock(answer);
  return PressOutcome::Added;
}

namespace {

void CutLastFromBoth(WorksheetState& s, SheetBoxes boxes) {
  s.ProblemText = CutLastProblem(s.ProblemText);
  s.AnswerText = CutLastProblem(s.AnswerText);
  boxes.problems = s.ProblemText;
  boxes.answers = s.AnswerText;
}

}  // namespace

bool TakeBackNormalProblem(WorksheetState& s, SheetBoxes boxes) {
  if (s.ProblemCount == 0) return false;
  CutLastFromBoth(s, boxes);
  --s.ProblemCount;
  return true;
}

bool ClearNormalSheet(WorksheetState& s, SheetBoxes boxes) {
  if (s.ProblemCount == 0) return false;
  for (int remaining = s.ProblemCount; remaining > 0; --remaining) CutLastFromBoth(s, boxes);
  s.ProblemCount = 0;
  return true;
}

}  // namespace tavimo

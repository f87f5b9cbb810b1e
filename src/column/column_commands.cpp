#include "column/column_commands.h"

#include "column/answer_lines.h"
#include "column/problem_records.h"
#include "column/row_frame.h"
#include "column/row_gaps.h"
#include "column/row_layouts.h"
#include "core/column_divisor.h"
#include "core/cut_last_problem.h"
#include "core/operand_rules.h"
#include "core/problem.h"
#include "core/sheet_draw.h"
#include "core/sheet_header.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

bool HasRoomForProblem(const WorksheetState& s) {
  return s.ProblemCount >= 0 && IsColumnProblemNumber(s.ProblemCount + 1);
}

// Rows 1 and 2 are rebuilt on the bare header: the next press puts the row right under the title
// line and RepairHeaderGap gives the box its gap back. Only line breaks are dropped, so a saved
// text the user edited keeps every character.
std::u16string WithoutHeaderBreaks(const std::u16string& header) {
  if (!EndsWithLineBreaks(header, 3)) return header;
  return header.substr(0, header.size() - 6);
}

// What the next press builds its row on with m problems left: the text saved when the last
// complete row was finished, with the gap that row takes before the next one.
std::u16string RowBase(const WorksheetState& s, int m) {
  const std::u16string& completeRows = s.SavedProblemText[m - m % 3];
  if (m == 0) return completeRows;
  if (m <= 2) return WithoutHeaderBreaks(completeRows);
  return WithRowGap(completeRows, s.OpKind);
}

}  // namespace

PressOutcome AddColumnProblem(WorksheetState& s, RandomSource& random, SheetBoxes boxes,
                              const ProblemChoices& choices, SheetProblemRecord& onSheet) {
  if (s.ProblemCount >= s.ProblemLimit || !HasRoomForProblem(s)) return PressOutcome::SheetFull;
  if (!IsKnownOperation(s.OpKind)) return PressOutcome::NothingApplied;
  onSheet.KeepFirst(s.ProblemCount);
  const CurrentProblem before = SaveCurrentProblem(s);
  const SheetDraw drawn = DrawSheetProblem(s, random, DrawRulesFor(SheetKind::Column, choices),
                                           AvoidsOf(choices, onSheet));
  if (const PressOutcome outcome = AcceptOrRestore(s, before, drawn);
      outcome != PressOutcome::Added) {
    return outcome;
  }
  const Problem drawnProblem = DrawnProblem(s);
  PlaceColumnProblem(s, boxes, choices);
  onSheet.Record(s.ProblemCount, drawnProblem);
  return PressOutcome::Added;
}

void PlaceColumnProblem(WorksheetState& s, SheetBoxes boxes, const ProblemChoices& choices) {
  if (!IsKnownOperation(s.OpKind) || !HasRoomForProblem(s)) return;
  RecordColumnProblem(s, boxes.problems);
  const char16_t sign = SignOfCode(s.OpKind);
  const bool division = s.OpKind == kOpDivide;
  if (division) {
    RebuildDivisionRow(s, boxes);
  } else {
    RebuildColumnRow(s, boxes, sign);
  }
  if (s.ProblemCount > 1) RepairHeaderGap(boxes.problems);
  if (division) {
    AppendDivisionAnswer(s, boxes, choices);
  } else {
    AppendColumnAnswer(s, boxes, sign);
  }
  StoreColumnOperands(s);
}

bool TakeBackColumnProblem(WorksheetState& s, SheetBoxes boxes) {
  const int a = s.ProblemCount;
  if (!IsColumnProblemNumber(a) || a <= s.UndoFloor) return false;
  const int m = a - 1;
  s.ProblemCount = static_cast<Integer>(m);
  s.AnswerText = CutLastProblem(s.AnswerText);
  boxes.problems = s.SavedProblemText[m];
  boxes.answers = s.AnswerText;
  s.ProblemText = RowBase(s, m);
  return true;
}

bool ClearColumnSheet(WorksheetState& s, SheetBoxes boxes, std::u16string_view typedTitle) {
  if (s.ProblemCount <= 0) return false;
  // The title box may hold untidied text; an ASCII space or "（" in the header would be taken for
  // its end marker or for problem 1's number.
  s.ProblemText = ProblemHeader(SheetKind::Column, TidyTitle(SheetKind::Column, typedTitle));
  // The answer header stays as the last apply built it.
  for (int left = s.ProblemCount; left > 0; --left) s.AnswerText = CutLastProblem(s.AnswerText);
  boxes.problems = s.ProblemText;
  boxes.answers = s.AnswerText;
  s.ProblemCount = 0;
  s.UndoFloor = 0;
  return true;
}

}  // namespace tavimo

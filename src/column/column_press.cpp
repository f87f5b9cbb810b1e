/*
 * Handles a press on a column sheet. A problem is drawn with divisors of at most three digits, and
 * the earlier problem state comes back if no draw is accepted. An accepted problem is recorded,
 * its row is rebuilt and its answer line is appended. Its operands are stored last, because the
 * row and answer builders still read the newest problem from OperandA and OperandB.
 */
#include "column/append_column_answer.h"
#include "column/append_division_answer.h"
#include "column/column_commands.h"
#include "column/rebuild_column_row.h"
#include "column/rebuild_division_row.h"
#include "column/record_column_problem.h"
#include "column/repair_header_gap.h"
#include "column/row_frame.h"
#include "column/store_column_operands.h"
#include "core/operand_rules.h"

namespace tavimo {

namespace {

bool HasRoomForProblem(const WorksheetState& s) {
  return s.ProblemCount >= 0 && IsColumnProblemNumber(s.ProblemCount + 1);
}

}  // namespace

PressOutcome AddColumnProblem(WorksheetState& s, RandomSource& random, SheetBoxes boxes) {
  if (s.ProblemCount >= s.ProblemLimit || !HasRoomForProblem(s)) return PressOutcome::SheetFull;
  if (!IsKnownOperation(s.OpKind)) return PressOutcome::NothingApplied;
  const CurrentProblem before = SaveCurrentProblem(s);
  const DrawResult drawn =
      DrawAcceptedProblem(s, random, DrawRules{.divisorAtMostThreeDigits = true});
  // A NoOperation result becomes NothingApplied; any other failed draw becomes NoFittingProblem.
  if (drawn != DrawResult::Accepted) {
    RestoreCurrentProblem(s, before);
    return drawn == DrawResult::NoOperation ? PressOutcome::NothingApplied
                                            : PressOutcome::NoFittingProblem;
  }
  PlaceColumnProblem(s, boxes);
  return PressOutcome::Added;
}

void PlaceColumnProblem(WorksheetState& s, SheetBoxes boxes) {
  if (!IsKnownOperation(s.OpKind) || !HasRoomForProblem(s)) return;
  RecordColumnProblem(s, boxes.problems);
  const char16_t sign = ColumnOperatorSign(s.OpKind);
  const bool division = s.OpKind == kOpDivide;
  if (division) {
    RebuildDivisionRow(s, boxes);
  } else {
    RebuildColumnRow(s, boxes, sign);
  }
  // The first problem needs no repair; from the second on, the box may show a row standing right
  // under the title line.
  if (s.ProblemCount > 1) RepairHeaderGap(boxes.problems);
  if (division) {
    AppendDivisionAnswer(s, boxes);
  } else {
    AppendColumnAnswer(s, boxes, sign);
  }
  StoreColumnOperands(s);
}

}  // namespace tavimo

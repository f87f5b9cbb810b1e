#pragma once

#include <string_view>

#include "core/press_outcome.h"
#include "core/problem_choices.h"
#include "core/random_source.h"
#include "core/sheet_boxes.h"
#include "core/sheet_problem_record.h"
#include "core/worksheet_state.h"

namespace tavimo {

// "次へ" on a column sheet: draws one problem (divisors of at most three digits, which is all the
// bracket has room for) and places it. A full sheet, no operation applied or settings that admit
// no problem leave the boxes and the whole state as they were. The choices say what else the
// problem must be, and how its answer is written; onSheet follows the sheet as for a normal one
// (AddNormalProblem).
PressOutcome AddColumnProblem(WorksheetState& state, RandomSource& random, SheetBoxes boxes,
                              const ProblemChoices& choices, SheetProblemRecord& onSheet);

// Everything a press does once the operands, OpKind and ResultValue are set: records the problem,
// rebuilds its row, repairs the gap under the header, appends the answer line and keeps the
// operands for the rest of the row. A division's answer is written as the choices ask. Does
// nothing without a column operation or with the tables full.
void PlaceColumnProblem(WorksheetState& state, SheetBoxes boxes,
                        const ProblemChoices& choices = {});

// "戻る": the boxes go back to how they looked before the last problem, and ProblemText to the
// rows complete at that count with their gap. Never goes below UndoFloor, so rows made under an
// earlier operation stay. False when it did nothing.
bool TakeBackColumnProblem(WorksheetState& state, SheetBoxes boxes);

// "クリア": the problem sheet becomes its header, with the title as typed in the column dialog's
// title box (tidied as any title), and every answer line leaves the answer sheet. False when the
// sheet held no problem.
bool ClearColumnSheet(WorksheetState& state, SheetBoxes boxes, std::u16string_view typedTitle);

}  // namespace tavimo

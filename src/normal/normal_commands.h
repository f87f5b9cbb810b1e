#pragma once

#include "core/press_outcome.h"
#include "core/problem_choices.h"
#include "core/random_source.h"
#include "core/sheet_boxes.h"
#include "core/sheet_problem_record.h"
#include "core/worksheet_state.h"

namespace tavimo {

// "次へ" on a normal sheet: one more problem on both sheets, drawn and answered as the choices ask.
// onSheet follows the sheet: the press forgets what is beyond the state's count, avoids what the
// choices say of the rest and records the problem it adds.
PressOutcome AddNormalProblem(WorksheetState& state, RandomSource& random, SheetBoxes boxes,
                              const ProblemChoices& choices, SheetProblemRecord& onSheet);

// "戻る": the last problem leaves both sheets. False when there was none.
bool TakeBackNormalProblem(WorksheetState& state, SheetBoxes boxes);

// "クリア": every problem leaves both sheets; the headers stay. False when there was none.
bool ClearNormalSheet(WorksheetState& state, SheetBoxes boxes);

}  // namespace tavimo

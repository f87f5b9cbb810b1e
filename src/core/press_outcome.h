#pragma once

#include "core/sheet_draw.h"
#include "core/worksheet_state.h"

namespace tavimo {

// What a press of "次へ" did; the main window tells the user about the last one.
enum class PressOutcome {
  Added,             // one problem more on both sheets
  SheetFull,         // the sheet already holds its problems; nothing changed
  NothingApplied,    // no operation applied yet; nothing changed
  NoFittingProblem,  // the settings admit no problem; nothing changed
  AllOnSheet,  // every problem they admit is on the sheet, which repeats none; nothing changed
};

// The outcome of a press whose problem was drawn: Added when a pair was accepted; otherwise the
// problem fields go back to what they held before the draw, so that a press that cannot act
// changes nothing at all, and the outcome says why.
PressOutcome AcceptOrRestore(WorksheetState& state, const CurrentProblem& before, SheetDraw drawn);

}  // namespace tavimo

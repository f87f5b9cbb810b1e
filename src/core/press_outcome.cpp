/*
 * Maps the sheet draw's result to a press outcome, and undoes the draw's changes whenever the draw
 * was not accepted.
 */
#include "core/press_outcome.h"

namespace tavimo {

PressOutcome AcceptOrRestore(WorksheetState& s, const CurrentProblem& before, SheetDraw drawn) {
  if (drawn == SheetDraw::Accepted) return PressOutcome::Added;
  RestoreCurrentProblem(s, before);
  switch (drawn) {
    case SheetDraw::NoOperation:
      return PressOutcome::NothingApplied;
    case SheetDraw::AllOnSheet:
      return PressOutcome::AllOnSheet;
    case SheetDraw::Accepted:
    // When no pair is found, the settings admit no problem.
    case SheetDraw::NoPairFound:
      break;
  }
  return PressOutcome::NoFittingProblem;
}

}  // namespace tavimo

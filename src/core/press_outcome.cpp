#include "core/press_outcome.h"

namespace tavimo {

PressOutcome AcceptOrRestore(WorksheetState& s, const CurrentProblem& before, DrawResult drawn) {
  if (drawn == DrawResult::Accepted) return PressOutcome::Added;
  RestoreCurrentProblem(s, before);
  return drawn == DrawResult::NoOperation ? PressOutcome::NothingApplied
                                          : PressOutcome::NoFittingProblem;
}

}  // namespace tavimo

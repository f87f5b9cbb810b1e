#pragma once

#include "core/worksheet_state.h"

namespace tavimo {

// A state as "完了" leaves it with one fixed operation: what the drawing rules read.
inline WorksheetState AppliedSettings(Integer opKind, Integer carryMode,
                                      Integer rangeMode = kRangeFree, Integer rangeMin = 1,
                                      Integer rangeSpan = 9) {
  WorksheetState s;
  s.OpChoice = kChoiceFixed;
  s.OpKind = opKind;
  s.CarryMode = carryMode;
  s.RangeMode = rangeMode;
  s.RangeMin = rangeMin;
  s.RangeSpan = rangeSpan;
  return s;
}

}  // namespace tavimo

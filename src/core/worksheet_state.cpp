/*
 * Copies the problem-writing fields of WorksheetState out and back, leaving settings, sheet texts
 * and column tables untouched.
 */
#include "core/worksheet_state.h"

namespace tavimo {

CurrentProblem SaveCurrentProblem(const WorksheetState& s) {
  // The braces fill CurrentProblem in its declaration order, so a field added to either struct
  // must be added here in the same place.
  return {s.OperandA, s.OperandB,  s.ResultValue, s.OpKind,     s.DigitA1,    s.DigitB1, s.DigitA10,
          s.DigitB10, s.DigitA100, s.DigitB100,   s.DigitA1000, s.DigitB1000, s.LenA,    s.LenB};
}

void RestoreCurrentProblem(WorksheetState& s, const CurrentProblem& p) {
  s.OperandA = p.OperandA;
  s.OperandB = p.OperandB;
  s.ResultValue = p.ResultValue;
  s.OpKind = p.OpKind;
  s.DigitA1 = p.DigitA1;
  s.DigitB1 = p.DigitB1;
  s.DigitA10 = p.DigitA10;
  s.DigitB10 = p.DigitB10;
  s.DigitA100 = p.DigitA100;
  s.DigitB100 = p.DigitB100;
  s.DigitA1000 = p.DigitA1000;
  s.DigitB1000 = p.DigitB1000;
  s.LenA = p.LenA;
  s.LenB = p.LenB;
}

}  // namespace tavimo

#pragma once

#include "class_set/class_set_settings.h"

namespace tavimo {

// Which rule leaves settings without a single problem, so that the user is told which one to
// loosen.
enum class NoProblemCause {
  TrivialRule,    // only problems such as × 1 or + 0 fit, and they are left out
  ColumnDivisor,  // only divisors of four digits fit, and a column division has three at most
  CarryRule,      // the numbers fit, but none with (or without) the carry or borrow asked
  ProblemTypes,   // the numbers fit, but none of the problem types chosen
  RemainderRule,  // the numbers fit, but no division leaves what the remainder rule asks
  AnswerRange,    // the numbers fit, but none of their problems has an answer in its range
  Range,          // no two numbers of the range make a problem of the operation
};

// Why settings that allow no problem allow none: the first rule whose loosening alone would let
// a problem through, or the range when none would.
NoProblemCause WhyNoProblemFits(const ClassSetSettings& settings, const SetChoices& choices);

}  // namespace tavimo

#pragma once

#include "core/operand_rules.h"
#include "core/sheet_kind.h"
#include "core/worksheet_state.h"

namespace tavimo {

// Column sheets put the divisor left of the bracket, where only three digits fit.
inline constexpr int kColumnDivisorDigits = 3;
inline constexpr Long kLargestColumnDivisor = 999;

// What the draw adds to the rules of the operation on a kind of sheet.
inline DrawRules DrawRulesFor(SheetKind kind) {
  return DrawRules{.divisorAtMostThreeDigits = kind == SheetKind::Column};
}

// ... and what the teacher's choices add to it.
inline DrawRules DrawRulesFor(SheetKind kind, const ProblemChoices& choices) {
  DrawRules rules = DrawRulesFor(kind);
  rules.remainder = choices.remainder;
  rules.types = choices.types;
  rules.firstNumber = choices.firstNumber;
  rules.secondNumber = choices.secondNumber;
  rules.answer = choices.answer;
  return rules;
}

}  // namespace tavimo

#pragma once

#include "core/worksheet_state.h"

namespace tavimo {

// What a sheet asks of carries (addition) and borrows (subtraction): either ("混ぜる"), none
// ("無し"), or at least one ("有り（1カ所以上）"). Each rule is the number the state's CarryMode
// holds for it, so that a state holding another number (before the first "完了") stays that
// number as a rule: Validate refuses it and the draw holds it to no rule, as it always did.
enum class CarryRule { Mixed = 1, None = 2, Required = 3 };

// The state's CarryMode as a rule: the one place its codes become typed.
constexpr CarryRule CarryRuleOfCode(Integer carryMode) {
  return static_cast<CarryRule>(carryMode);
}

// The state's CarryMode of a rule.
constexpr Integer CodeOf(CarryRule rule) {
  return static_cast<Integer>(rule);
}

constexpr bool IsKnownCarryRule(CarryRule rule) {
  return rule == CarryRule::Mixed || rule == CarryRule::None || rule == CarryRule::Required;
}

// Whether the rule asks anything of the places: "無し" and "有り" do, "混ぜる" (and a code that
// names no rule) does not.
constexpr bool LimitsCarries(CarryRule rule) {
  return rule == CarryRule::None || rule == CarryRule::Required;
}

// "有り（1カ所以上）" asks for a carry or borrow, "無し" forbids every one.
constexpr bool MeetsCarryRule(CarryRule rule, bool happened) {
  return rule == CarryRule::Required ? happened : !happened;
}

}  // namespace tavimo

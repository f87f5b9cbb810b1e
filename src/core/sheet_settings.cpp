/*
 * Turns the state's codes into typed settings and checks them, reporting only the first fault. The
 * checks run in a fixed order: operation against kind, problem count, carry rule, then range.
 * SettingsOf reads the state as 完了 left it, and Validate then says whether a dialog would apply
 * those settings.
 */
#include "core/sheet_settings.h"

#include "core/digit_pair.h"
#include "core/problem.h"

namespace tavimo {

namespace {

constexpr int kLargestOperand = 9999;

using Fault = SettingsFault::Kind;

std::optional<SettingsFault> RangeFault(const SheetSettings& s) {
  // Mode 0 is the free range and 1 .. 9 are digit pairs; any other mode is rejected before a pair
  // is looked up.
  if (s.rangeMode < kRangeFree || s.rangeMode > 9) {
    return SettingsFault{Fault::RangeModeUnknown, s.rangeMode};
  }
  if (s.rangeMode == kRangeFree) {
    // Both bounds are checked against 0 .. 9999 before their order, so an out-of-range bound is
    // reported even when the minimum also exceeds the maximum.
    for (int bound : {s.minimum, s.maximum}) {
      if (bound < 0 || bound > kLargestOperand) return SettingsFault{Fault::BoundOutside, bound};
    }
    if (s.minimum > s.maximum) {
      return SettingsFault{Fault::MinimumAboveMaximum, s.minimum, s.maximum};
    }
    return std::nullopt;
  }
  // For modes 1 .. 9, the pair's closure for this operation and kind decides.
  switch (ClosureOf(*DigitPairOf(s.rangeMode), s.operation, s.kind)) {
    case PairClosure::Open:
      return std::nullopt;
    case PairClosure::ShorterFirst:
      return SettingsFault{Fault::ShorterNumberFirst, s.rangeMode};
    case PairClosure::DivisorTooLong:
      return SettingsFault{Fault::ColumnDivisorTooLong, s.rangeMode};
  }
  return std::nullopt;
}

Operation OperationOfState(const WorksheetState& state) {
  // The random add-or-subtract choice gives Either whatever OpKind holds. An OpKind that names no
  // operation reads as addition.
  if (state.OpChoice == kChoiceRandomAddSubtract) return Operation::Either;
  return OperationOfCode(state.OpKind).value_or(Operation::Addition);
}

}  // namespace

std::optional<SettingsFault> SheetSettings::Validate() const {
  if (kind == SheetKind::Column && operation == Operation::Either) {
    return SettingsFault{Fault::MixedOnColumnSheet};
  }
  if (problemsPerSheet != 15 && problemsPerSheet != 12) {
    return SettingsFault{Fault::ProblemsPerSheet, problemsPerSheet};
  }
  // Only 15 or 12 reach this check, so it rejects a column sheet of 12.
  if (kind == SheetKind::Column && problemsPerSheet != 15) {
    return SettingsFault{Fault::ColumnProblemsPerSheet};
  }
  if (!IsKnownCarryRule(carryRule)) {
    return SettingsFault{Fault::CarryRuleUnknown, static_cast<int>(CodeOf(carryRule))};
  }
  // Operations without a carry rule take only Mixed.
  if (!HasCarryRule(operation) && carryRule != CarryRule::Mixed) {
    return SettingsFault{Fault::CarryRuleWithoutCarry};
  }
  return RangeFault(*this);
}

SheetSettings SettingsOf(const WorksheetState& state, SheetKind kind) {
  SheetSettings s;
  s.kind = kind;
  s.operation = OperationOfState(state);
  s.rangeMode = state.RangeMode;
  s.minimum = state.RangeMin;
  // RangeSpan counts the values, so a minimum of 1 and a span of 9 give a maximum of 9.
  s.maximum = state.RangeMin + state.RangeSpan - 1;
  s.carryRule = CarryRuleOfCode(state.CarryMode);
  // Column sheets always report 15 and ignore ProblemLimit.
  s.problemsPerSheet = kind == SheetKind::Column ? 15 : state.ProblemLimit;
  return s;
}

}  // namespace tavimo

/*
 * Checks that ClassSetSettings::Validate accepts the settings the dialogs can produce and returns
 * the matching SettingsFault for each kind it refuses, and that ClassSetSettingsOf reads the
 * stored worksheet codes back into the same settings. Rows are built with FreeRange and DigitPair
 * and compared whole, so a fault's extra numbers (the problem count, the range mode, the bounds)
 * must match as well as its kind.
 */
#include "class_set/class_set_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "class_set/set_settings.h"

namespace tavimo {
namespace {

using Fault = SettingsFault::Kind;

// One table row: the settings to validate and the fault expected back, compared with EXPECT_EQ
// against the optional that Validate returns.
struct SettingsCase {
  const char* name;
  ClassSetSettings settings;
  std::optional<SettingsFault> fault;  // none when the dialogs apply them
};

// Overrides the sheet size after FreeRange so that a count no helper argument gives, such as 10,
// can be tested.
ClassSetSettings WithProblems(ClassSetSettings s, int problems) {
  s.problemsPerSheet = problems;
  return s;
}

TEST(ClassSetSettingsCheck, RefusesWhatNoDialogApplies) {
  // Each fault carries the value that broke the rule, e.g. a range of 10..9 gives
  // {MinimumAboveMaximum, 10, 9}, and both -1 and 10000 give BoundOutside, so 0..9999 is the
  // widest free range accepted.
  const SettingsCase cases[] = {
      SettingsCase{"nominal_free_range",
                   FreeRange(Operation::Addition, CarryRule::Required, 0, 9999), std::nullopt},
      SettingsCase{"nominal_mixed_on_12_problems",
                   FreeRange(Operation::Either, CarryRule::None, 1, 9, 12), std::nullopt},
      SettingsCase{"nominal_digit_pairs_ignore_the_free_range",
                   [] {
                     ClassSetSettings s = DigitPair(Operation::Division, 9);
                     // A digit-pair mode does not read the free range, so a minimum of 50 above a
                     // maximum of 3 must still validate; this proves Validate skips the range
                     // check in that mode.
                     s.minimum = 50;
                     s.maximum = 3;
                     return s;
                   }(),
                   std::nullopt},
      SettingsCase{"robustness_mixed_on_a_column_sheet",
                   FreeRange(Operation::Either, CarryRule::Mixed, 1, 9, 15, SheetKind::Column),
                   SettingsFault{Fault::MixedOnColumnSheet}},
      SettingsCase{"robustness_12_problems_on_a_column_sheet",
                   FreeRange(Operation::Addition, CarryRule::Mixed, 1, 9, 12, SheetKind::Column),
                   SettingsFault{Fault::ColumnProblemsPerSheet}},
      SettingsCase{"robustness_10_problems",
                   WithProblems(FreeRange(Operation::Addition, CarryRule::Mixed, 1, 9), 10),
                   SettingsFault{Fault::ProblemsPerSheet, 10}},
      SettingsCase{"robustness_subtraction_one_digit_minus_two",
                   DigitPair(Operation::Subtraction, 1),
                   SettingsFault{Fault::ShorterNumberFirst, 1}},
      SettingsCase{"robustness_mixed_two_digits_minus_three", DigitPair(Operation::Either, 4),
                   SettingsFault{Fault::ShorterNumberFirst, 4}},
      SettingsCase{"robustness_division_three_digits_by_four", DigitPair(Operation::Division, 7),
                   SettingsFault{Fault::ShorterNumberFirst, 7}},
      SettingsCase{"robustness_column_division_four_by_four",
                   DigitPair(Operation::Division, 9, CarryRule::Mixed, SheetKind::Column),
                   SettingsFault{Fault::ColumnDivisorTooLong, 9}},
      SettingsCase{"robustness_range_mode_10", DigitPair(Operation::Addition, 10),
                   SettingsFault{Fault::RangeModeUnknown, 10}},
      SettingsCase{"robustness_minimum_above_maximum",
                   FreeRange(Operation::Addition, CarryRule::Mixed, 10, 9),
                   SettingsFault{Fault::MinimumAboveMaximum, 10, 9}},
      SettingsCase{"robustness_negative_minimum",
                   FreeRange(Operation::Addition, CarryRule::Mixed, -1, 9),
                   SettingsFault{Fault::BoundOutside, -1}},
      SettingsCase{"robustness_five_digit_maximum",
                   FreeRange(Operation::Addition, CarryRule::Mixed, 1, 10000),
                   SettingsFault{Fault::BoundOutside, 10000}},
      SettingsCase{"robustness_carry_rule_4",
                   FreeRange(Operation::Addition, CarryRuleOfCode(4), 1, 9),
                   SettingsFault{Fault::CarryRuleUnknown, 4}},
      SettingsCase{"robustness_multiplication_with_a_carry_rule",
                   FreeRange(Operation::Multiplication, CarryRule::None, 1, 9),
                   SettingsFault{Fault::CarryRuleWithoutCarry}}};
  for (const SettingsCase& c : cases) {
    // All rows share one EXPECT, so the trace is what names the failing row.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.settings.Validate(), c.fault);
  }
}

TEST(ClassSetSettingsOfState, ReadTheCodesThatApplyWrote) {
  // Fills the state with the codes that applying the dialog writes: a random add/subtract choice
  // reads as Operation::Either, and RangeMin 5 with RangeSpan 46 reads as the range 5..50, that is
  // 5 + 46 − 1.
  WorksheetState state;
  state.OpChoice = kChoiceRandomAddSubtract;
  state.OpKind = kOpSubtract;
  state.CarryMode = kCarryNone;
  state.RangeMode = kRangeFree;
  state.RangeMin = 5;
  state.RangeSpan = 46;
  state.ProblemLimit = 12;
  state.PrintTitle = u"たし算とひき算";
  ClassSetSettings want = FreeRange(Operation::Either, CarryRule::None, 5, 50, 12);
  want.title = u"たし算とひき算";
  EXPECT_EQ(ClassSetSettingsOf(state, SheetKind::Normal), want);

  // The second half reuses the same state, so the title and free range set above remain; only the
  // fields changed here are then checked.
  state.OpChoice = kChoiceFixed;
  state.OpKind = kOpDivide;
  state.CarryMode = kCarryMixed;
  state.RangeMode = 8;
  state.ProblemLimit = 15;
  const ClassSetSettings column = ClassSetSettingsOf(state, SheetKind::Column);
  EXPECT_EQ(column.operation, Operation::Division);
  EXPECT_EQ(column.rangeMode, 8);
  EXPECT_EQ(column.kind, SheetKind::Column);
  // Validate returns an empty optional when nothing is wrong, so EXPECT_FALSE passes only if range
  // mode 8 is accepted on a column division sheet.
  EXPECT_FALSE(column.Validate());
}

}  // namespace
}  // namespace tavimo

/*
 * Checks CountAvailableProblems two ways: against counts worked out by hand for small ranges, with
 * the arithmetic in each row's comment, and against AllowedProblemsOneByOne over random valid
 * settings. When both numbers come from one range a problem counts once in either order, and
 * leaving out trivial problems drops such as adding 0, taking 0, multiplying by 0 or 1, dividing 0
 * and dividing by 1.
 */
#include "class_set/problem_count.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "class_set/set_settings.h"
#include "core/operation_name.h"

namespace tavimo {
namespace {

// A row: settings, whether trivial problems are left out, and the expected pool.
struct CountCase {
  const char* name;
  ClassSetSettings settings;
  bool withoutTrivial;
  std::int64_t problems;
};

TEST(ClassSetProblemCountByHand, MatchesTheTeachersCount) {
  // Two worked rows: multiplication over 0..9 pairs ten numbers into 10·11/2 = 55 problems, and
  // over 2..9999 it pairs 9998 numbers into 9998·9999/2; sums over 10..14 have ones digits up to 4
  // + 4 = 8, so none carries and a required carry leaves 0.
  const CountCase cases[] = {
      // 0 + 0 .. 4 + 4: no sum reaches 10, and 3 + 1 is 1 + 3.
      CountCase{"nominal_addition_without_carry_over_0_to_4",
                FreeRange(Operation::Addition, CarryRule::None, 0, 4), false, 15},
      CountCase{"nominal_addition_without_carry_over_0_to_4_without_adding_0",
                FreeRange(Operation::Addition, CarryRule::None, 0, 4), true, 10},
      // 1 .. 5 paired is 15 problems, and 5 + 5 carries.
      CountCase{"nominal_addition_without_carry_over_0_to_5_without_adding_0",
                FreeRange(Operation::Addition, CarryRule::None, 0, 5), true, 14},
      CountCase{"nominal_single_digit_multiplication",
                FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 9), false, 55},
      // 2 .. 9 paired: 8 · 9 / 2.
      CountCase{"nominal_single_digit_multiplication_without_0_and_1",
                FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 9), true, 36},
      // a − b with 1 ≤ b ≤ a ≤ 8: 1 + 2 + … + 8.
      CountCase{"nominal_subtraction_over_0_to_8_without_taking_0",
                FreeRange(Operation::Subtraction, CarryRule::Mixed, 0, 8), true, 36},
      // The multiples of 2 .. 9 within 10 .. 99: 45 + 30 + 22 + 18 + 15 + 13 + 11 + 10.
      CountCase{"nominal_two_digits_by_one_without_dividing_by_1",
                DigitPair(Operation::Division, 2), true, 164},
      // 2÷2, 3÷3, 4÷2, 4÷4, 5÷5, 6÷2, 6÷3, 6÷6; 0 ÷ n and n ÷ 1 are trivial.
      CountCase{"nominal_division_over_0_to_6_without_trivial",
                FreeRange(Operation::Division, CarryRule::Mixed, 0, 6), true, 8},
      CountCase{"nominal_division_over_0_to_6_with_trivial",
                FreeRange(Operation::Division, CarryRule::Mixed, 0, 6), false, 20},
      // Six sums and six differences of 0 .. 2, none carrying or borrowing.
      CountCase{"nominal_mixed_without_carry_over_0_to_2",
                FreeRange(Operation::Either, CarryRule::None, 0, 2), false, 12},
      // The ranges differ, so 3 + 15 is never also drawn as 15 + 3.
      CountCase{"nominal_one_digit_plus_two_digits", DigitPair(Operation::Addition, 1), true, 810},
      CountCase{"nominal_column_division_keeps_divisors_to_three_digits",
                FreeRange(Operation::Division, CarryRule::Mixed, 999, 9999, 15, SheetKind::Column),
                true, 10},
      CountCase{"nominal_the_widest_range_is_counted_not_listed",
                FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 9999), true,
                9998LL * 9999 / 2},
      CountCase{"robustness_settings_without_any_problem",
                FreeRange(Operation::Addition, CarryRule::Required, 10, 14), true, 0},
      CountCase{"robustness_only_trivial_problems",
                FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 1), true, 0}};
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SetChoices choices{true, true, c.withoutTrivial};
    EXPECT_EQ(CountAvailableProblems(c.settings, choices), c.problems);
  }
}

TEST(ClassSetProblemCount, AgreesWithEveryPairTestedOneByOne) {
  // A fixed seed draws the same 300 rounds on every run, so a failing round repeats.
  std::mt19937 pick(20240415);
  const Operation operations[] = {Operation::Addition, Operation::Subtraction, Operation::Either,
                                  Operation::Multiplication, Operation::Division};
  for (int round = 0; round < 300; ++round) {
    const Operation operation = operations[pick() % 5];
    // Only addition, subtraction and mixed take a carry rule; codes 1..3 are drawn since code 4 is
    // refused as unknown.
    const bool carryRule =
        operation != Operation::Multiplication && operation != Operation::Division;
    const CarryRule carry =
        carryRule ? CarryRuleOfCode(static_cast<Integer>(1 + pick() % 3)) : CarryRule::Mixed;
    const SheetKind kind =
        operation != Operation::Either && pick() % 2 == 0 ? SheetKind::Column : SheetKind::Normal;
    ClassSetSettings settings;
    if (round % 3 == 0) {
      // The digit pairs up to three digits against two.
      settings = DigitPair(operation, static_cast<int>(1 + pick() % 5), carry, kind);
    } else {
      // Free ranges span at most 60 values, and a low below 40 is pulled to 0 so ranges holding 0
      // and 1, where trivial problems lie, come up often.
      const int low = static_cast<int>(pick() % 10000);
      const int high = std::min(9999, low + static_cast<int>(pick() % 60));
      settings = FreeRange(operation, carry, low < 40 ? 0 : low, high, 15, kind);
    }
    // Settings that Validate refuses are skipped, so fewer than 300 rounds may reach the
    // comparison.
    if (settings.Validate()) continue;
    const bool withoutTrivial = pick() % 2 == 0;
    SCOPED_TRACE(std::string(OperationName(operation)) + " carry " + std::to_string(CodeOf(carry)) +
                 " range " + std::to_string(settings.rangeMode) + " " +
                 std::to_string(settings.minimum) + ".." + std::to_string(settings.maximum) +
                 (kind == SheetKind::Column ? " column" : " normal") +
                 (withoutTrivial ? " without trivial" : ""));
    // The one-by-one list gives the size that the counted pool must equal.
    const auto allowed = AllowedProblemsOneByOne(settings, withoutTrivial);
    ASSERT_EQ(CountAvailableProblems(settings, {true, true, withoutTrivial}),
              static_cast<std::int64_t>(allowed.size()));
  }
}

}  // namespace
}  // namespace tavimo

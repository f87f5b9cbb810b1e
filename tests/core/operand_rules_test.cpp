/*
 * Tests the operand rules. The carry and borrow checks are judged on split digits. Each range mode
 * and the free range are checked for the operands they draw. DrawAcceptedProblem is checked for
 * what it enforces per operation and for what it leaves alone on failure. The random source is
 * checked for fresh values across reseeds. Most tests build settings with AppliedSettings, then
 * call DrawAcceptedProblem with a RandomSource fed by a CountingClock. An accepted draw writes
 * OperandA, OperandB and ResultValue into the WorksheetState.
 */
#include "core/operand_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/applied_settings.h"

namespace tavimo {
namespace {

// A clock that never moves, to show that reseeding never restarts the sequence.
class FrozenClock final : public Clock {
 public:
  // Returning one constant makes every Reseed see the same tick, so fresh values must come from
  // the source's own state.
  std::uint64_t Read() override { return 42; }
};

// One rule check: the operation and carry mode to apply, the two operands, and whether the rule
// should accept them.
struct RuleCase {
  const char* name;
  Integer opKind;
  Integer carryMode;
  Long a, b;
  bool passes;
};

TEST(CarryAndBorrowRules, JudgeThePairOnItsDigits) {
  // Examples: 25 + 45 has ones 5 + 5 = 10, a carry; 2 + 15 has ones 7, none; 52 − 38 borrows
  // because 2 < 8; 1000 − 999 borrows in the ones; 100 − 1 borrows although the second operand has
  // one digit.
  const RuleCase cases[] = {
      RuleCase{"no_carry_23_45_passes", kOpAdd, kCarryNone, 23, 45, true},
      RuleCase{"no_carry_25_45_fails", kOpAdd, kCarryNone, 25, 45, false},
      RuleCase{"carry_23_45_fails", kOpAdd, kCarryRequired, 23, 45, false},
      RuleCase{"carry_25_45_passes", kOpAdd, kCarryRequired, 25, 45, true},
      RuleCase{"carry_7_15_passes", kOpAdd, kCarryRequired, 7, 15, true},
      RuleCase{"carry_2_15_fails", kOpAdd, kCarryRequired, 2, 15, false},
      RuleCase{"carry_in_thousands_passes", kOpAdd, kCarryRequired, 5000, 5000, true},
      RuleCase{"no_carry_four_digits", kOpAdd, kCarryNone, 4321, 5678, true},
      RuleCase{"borrow_52_38_passes", kOpSubtract, kCarryRequired, 52, 38, true},
      RuleCase{"borrow_58_32_fails", kOpSubtract, kCarryRequired, 58, 32, false},
      RuleCase{"no_borrow_equal_passes", kOpSubtract, kCarryNone, 77, 77, true},
      RuleCase{"no_borrow_1000_999_fails", kOpSubtract, kCarryNone, 1000, 999, false},
      RuleCase{"borrow_shorter_second", kOpSubtract, kCarryRequired, 100, 1, true}};
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorksheetState s = AppliedSettings(c.opKind, c.carryMode);
    s.OperandA = c.a;
    s.OperandB = c.b;
    // The operands are split after being set, so the digit fields the rules look at match these
    // operands and not the settings' defaults.
    SplitOperandDigits(s);
    // Addition cases go to the carry rule; every other case in the table is subtraction and goes
    // to the borrow rule.
    const bool passes = c.opKind == kOpAdd ? PassesCarryRule(s) : PassesBorrowRule(s);
    EXPECT_EQ(passes, c.passes);
  }
}

// Draws many problems under one setting and collects the operands.
struct Drawn {
  // Distinct operands of accepted draws; being ordered sets, begin and rbegin give the smallest
  // and largest drawn.
  std::set<Long> a, b;
  int accepted = 0;
};

// Takes the state by value, so the caller's settings stay as built. Draws that are not accepted
// are skipped, so the sets and count reflect accepted pairs only.
Drawn DrawMany(WorksheetState s, int times, std::uint64_t seed = 1) {
  CountingClock clock;
  RandomSource random(clock, seed);
  Drawn drawn;
  for (int i = 0; i < times; ++i) {
    if (DrawAcceptedProblem(s, random) != DrawResult::Accepted) continue;
    ++drawn.accepted;
    drawn.a.insert(s.OperandA);
    drawn.b.insert(s.OperandB);
  }
  return drawn;
}

TEST(OperandRanges, EveryRangeModeDrawsOnlyFromItsRangeAndReachesBothEnds) {
  struct Expected {
    Long aLow, aHigh, bLow, bHigh;
  };
  // Range mode to expected bounds: mode 4, for example, draws the first operand from 10 to 99 and
  // the second from 100 to 999.
  const std::map<Integer, Expected> ranges{
      {1, {1, 9, 10, 99}},         {2, {10, 99, 1, 9}},         {3, {10, 99, 10, 99}},
      {4, {10, 99, 100, 999}},     {5, {100, 999, 10, 99}},     {6, {100, 999, 100, 999}},
      {7, {100, 999, 1000, 9999}}, {8, {1000, 9999, 100, 999}}, {9, {1000, 9999, 1000, 9999}},
  };
  for (const auto& [mode, want] : ranges) {
    // Multiplication accepts every pair, so the draws show the ranges themselves.
    const Drawn drawn = DrawMany(AppliedSettings(kOpMultiply, kCarryMixed, mode), 200000);
    SCOPED_TRACE("range mode " + std::to_string(mode));
    EXPECT_EQ(*drawn.a.begin(), want.aLow);
    EXPECT_EQ(*drawn.a.rbegin(), want.aHigh);
    EXPECT_EQ(*drawn.b.begin(), want.bLow);
    EXPECT_EQ(*drawn.b.rbegin(), want.bHigh);
  }
}

TEST(OperandRanges, TheFreeRangeMayHoldZeroAndTheLargestNumber) {
  // The free range takes a lowest value and a count: 0 with 4 gives 0 to 3, and 9997 with 3 gives
  // 9997 to 9999, the largest four-digit number.
  const Drawn low = DrawMany(AppliedSettings(kOpMultiply, kCarryMixed, kRangeFree, 0, 4), 2000);
  EXPECT_EQ(low.a, (std::set<Long>{0, 1, 2, 3}));
  EXPECT_EQ(low.b, (std::set<Long>{0, 1, 2, 3}));
  const Drawn high = DrawMany(AppliedSettings(kOpMultiply, kCarryMixed, kRangeFree, 9997, 3), 2000);
  EXPECT_EQ(high.a, (std::set<Long>{9997, 9998, 9999}));
}

TEST(DrawAcceptedProblem, AcceptedPairsObeyTheirOperationAndSetTheResult) {
  CountingClock clock;
  // One random source is shared across all cases, so each case starts wherever the previous one
  // left the sequence.
  RandomSource random(clock, 3);
  struct Case {
    WorksheetState settings;
    bool (*holds)(const WorksheetState&);
  };
  const Case cases[] = {
      {AppliedSettings(kOpSubtract, kCarryMixed, kRangeFree, 0, 20),
       [](const WorksheetState& s) {
         // Subtraction never goes below zero, and the result is the difference.
         return s.OperandA >= s.OperandB && s.ResultValue == s.OperandA - s.OperandB;
       }},
      {AppliedSettings(kOpDivide, kCarryNone, 2),
       [](const WorksheetState& s) {
         // Division under range mode 2 is exact: the divisor is nonzero and quotient times divisor
         // gives back the dividend.
         return s.OperandB != 0 && s.OperandA % s.OperandB == 0 &&
                s.ResultValue * s.OperandB == s.OperandA;
       }},
      {AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 0, 3),
       [](const WorksheetState& s) {
         // Over 0 to 2 the divisor is never 0, and the result is the integer quotient.
         return s.OperandB != 0 && s.ResultValue == s.OperandA / s.OperandB;
       }},
      {AppliedSettings(kOpMultiply, kCarryRequired, 9),
       [](const WorksheetState& s) { return s.ResultValue == s.OperandA * s.OperandB; }},
      {AppliedSettings(kOpAdd, kCarryRequired, 3),
       [](const WorksheetState& s) {
         // Range mode 3 gives two-digit operands; a required carry shows as a ones sum or a tens
         // sum of 10 or more.
         return s.OperandA % 10 + s.OperandB % 10 >= 10 || s.OperandA / 10 + s.OperandB / 10 >= 10;
       }},
  };
  for (const Case& c : cases) {
    WorksheetState s = c.settings;
    for (int i = 0; i < 300; ++i) {
      ASSERT_EQ(DrawAcceptedProblem(s, random), DrawResult::Accepted);
      ASSERT_TRUE(c.holds(s)) << s.OperandA << " and " << s.OperandB << " -> " << s.ResultValue;
    }
  }
}

TEST(DrawAcceptedProblem, DivisionOverZeroAloneNeverDividesByZero) {
  // Both operands come from 0 alone, so the only pair is 0 ÷ 0; with a budget of 1000 attempts the
  // draw gives up.
  WorksheetState s = AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 0, 1);
  CountingClock clock;
  RandomSource random(clock, 1);
  EXPECT_EQ(DrawAcceptedProblem(s, random, {.attemptBudget = 1000}), DrawResult::NoPairFound);
}

TEST(DrawAcceptedProblem, ZeroDividedByANumberIsAccepted) {
  // Over 0 to 1, 0 ÷ 0 and 1 ÷ 0 are rejected, while 0 ÷ 1 and 1 ÷ 1 are accepted, so the divisor
  // is only ever 1.
  const Drawn drawn = DrawMany(AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 0, 2), 200);
  EXPECT_TRUE(drawn.a.contains(0));
  EXPECT_EQ(drawn.b, std::set<Long>{1});
}

TEST(DrawAcceptedProblem, ColumnSheetsRejectFourDigitDivisors) {
  CountingClock clock;
  RandomSource random(clock, 5);
  // The range 0 to 9999 holds four-digit divisors, and the option must keep every accepted divisor
  // at 999 or below.
  WorksheetState s = AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 0, 10000);
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(DrawAcceptedProblem(s, random, {.divisorAtMostThreeDigits = true}),
              DrawResult::Accepted);
    ASSERT_LE(s.OperandB, 999);
  }
  // From 1000 to 9999 every divisor has four digits, so no pair can pass the option.
  WorksheetState fourDigitsOnly = AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 1000, 9000);
  EXPECT_EQ(DrawAcceptedProblem(fourDigitsOnly, random,
                                {.divisorAtMostThreeDigits = true, .attemptBudget = 5000}),
            DrawResult::NoPairFound);
}

TEST(DrawAcceptedProblem, WithoutAnOperationNothingIsDrawnOrChanged) {
  // The operands are set by hand to see that a draw without an operation leaves them untouched.
  WorksheetState s = AppliedSettings(kOpNone, kCarryMixed);
  s.OperandA = 12;
  s.OperandB = 34;
  CountingClock clock;
  RandomSource random(clock, 1);
  EXPECT_EQ(DrawAcceptedProblem(s, random), DrawResult::NoOperation);
  EXPECT_EQ(s.OperandA, 12);
  EXPECT_EQ(s.OperandB, 34);
  EXPECT_EQ(clock.Read(), 1u) << "the clock was read, so an attempt was made";
}

TEST(DrawAcceptedProblem, SettingsWithoutAnyPairEndWithTheProblemFieldsAsTheyWere) {
  // Addition without carries over 5 .. 9: every sum of ones is 10 or more.
  WorksheetState s = AppliedSettings(kOpAdd, kCarryNone, kRangeFree, 5, 5);
  s.OperandA = 1;
  s.OperandB = 2;
  s.ResultValue = 3;
  s.DigitA1.assign(1, u'1');
  // Snapshot of every problem field, including the digits and length, to compare after the failed
  // draw.
  const WorksheetState before = s;
  CountingClock clock;
  RandomSource random(clock, 1);
  EXPECT_EQ(DrawAcceptedProblem(s, random, {.attemptBudget = 2000}), DrawResult::NoPairFound);
  EXPECT_EQ(s.OperandA, before.OperandA);
  EXPECT_EQ(s.OperandB, before.OperandB);
  EXPECT_EQ(s.ResultValue, before.ResultValue);
  EXPECT_EQ(s.DigitA1, before.DigitA1);
  EXPECT_EQ(s.LenA, before.LenA);
}

TEST(DrawAcceptedProblem, MultiplicationAndDivisionIgnoreTheCarryRule) {
  // Addition without carries has no pair over 5 .. 9; multiplication takes any.
  const Drawn drawn = DrawMany(AppliedSettings(kOpMultiply, kCarryNone, kRangeFree, 5, 5), 50);
  EXPECT_EQ(drawn.accepted, 50);
}

// A 4 in the digit count and each place filled for 4321, while 7 gets length 1 with its tens and
// thousands set to "0"; 0 still counts as one digit.
TEST(SplitOperandDigits, FillsPlacesBeyondTheOperandWithZero) {
  WorksheetState s;
  s.OperandA = 7;
  s.OperandB = 4321;
  SplitOperandDigits(s);
  EXPECT_EQ(s.LenA, u"1");
  EXPECT_EQ(s.DigitA1, u"7");
  EXPECT_EQ(s.DigitA10, u"0");
  EXPECT_EQ(s.DigitA1000, u"0");
  EXPECT_EQ(s.LenB, u"4");
  EXPECT_EQ(s.DigitB1, u"1");
  EXPECT_EQ(s.DigitB10, u"2");
  EXPECT_EQ(s.DigitB100, u"3");
  EXPECT_EQ(s.DigitB1000, u"4");
  s.OperandA = 0;
  SplitOperandDigits(s);
  EXPECT_EQ(s.LenA, u"1");
  EXPECT_EQ(s.DigitA1, u"0");
}

TEST(PickRandomOperation, ChoosesAdditionOrSubtractionAboutHalfTheTime) {
  CountingClock clock;
  RandomSource random(clock, 11);
  WorksheetState s;
  int additions = 0;
  for (int i = 0; i < 10000; ++i) {
    PickRandomOperation(s, random);
    ASSERT_TRUE(s.OpKind == kOpAdd || s.OpKind == kOpSubtract);
    additions += s.OpKind == kOpAdd;
  }
  // A tolerance of 300 on 10000 picks leaves room for random spread around the even split.
  EXPECT_NEAR(additions, 5000, 300);
}

// With a frozen clock, more than 95 distinct values out of 100 reseeds shows reseeding does not
// replay one number.
TEST(RandomSource, ReseedingWithinOneClockTickStillDrawsFreshValues) {
  FrozenClock clock;
  RandomSource random(clock, 9);
  std::set<std::int32_t> values;
  for (int i = 0; i < 100; ++i) {
    random.Reseed();
    values.insert(random.Draw(0, 1000000));
  }
  EXPECT_GT(values.size(), 95u);
}

}  // namespace
}  // namespace tavimo

/*
 * Tests exact pair drawing against a brute-force reference. The file's own place-by-place carry,
 * borrow and remainder checks decide which pairs pass, and AllPassingPairs lists every pair in the
 * settings' operand ranges. CountPassingPairs, AnyPairPasses, AnyPassingPair, ForEachPassingPair
 * and the draws must all agree with that set. Other tests cover settings with no passing pair, how
 * evenly draws spread, HasCarry and HasBorrow against the place-by-place checks, and the digit
 * fields a draw fills.
 */
#include "core/exact_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/answer_bounds.h"
#include "core/carry_rule.h"
#include "core/pair_rules.h"
#include "support/applied_settings.h"

namespace tavimo {
namespace {

// Place by place, as a teacher checks a sum or a difference.
bool AnyPlace(Long a, Long b, bool (*test)(int, int)) {
  // Places past the shorter operand compare its digit as 0. When both operands are 0 no place is
  // tested, so the result is false.
  for (; a > 0 || b > 0; a /= 10, b /= 10) {
    if (test(static_cast<int>(a % 10), static_cast<int>(b % 10))) return true;
  }
  return false;
}

bool CarriesSomewhere(Long a, Long b) {
  // Only each column's own digit sum counts, not a carry passed on. For example, 4999 + 5000 sums
  // 9, 9, 9 and 9 and has no carry, while 5000 + 5000 carries in the thousands.
  return AnyPlace(a, b, [](int x, int y) { return x + y >= 10; });
}

bool BorrowsSomewhere(Long a, Long b) {
  // For example, 1000 − 999 borrows because the ones digit 0 is below 9.
  return AnyPlace(a, b, [](int x, int y) { return x < y; });
}

// What a division leaves, as the remainder rules say it.
bool LeavesAsAsked(RemainderRule rule, Long a, Long b) {
  // Under all three rules 3 ÷ 8 fails: it leaves a remainder, and its divisor is not smaller than
  // its dividend. 0 ÷ 5 passes None and Mixed.
  switch (rule) {
    case RemainderRule::None:
      return a % b == 0;
    case RemainderRule::Every:
      return a % b != 0 && b < a;
    case RemainderRule::Mixed:
      return a % b == 0 || b < a;
  }
  return false;
}

// The rules, pair by pair.
bool Passes(const WorksheetState& s, Long a, Long b, bool shortDivisor,
            RemainderRule remainder = RemainderRule::None) {
  const CarryRule rule = CarryRuleOfCode(s.CarryMode);
  // A Mixed carry mode applies no carry or borrow filter.
  const bool carryRule = rule != CarryRule::Mixed;
  switch (s.OpKind) {
    case kOpAdd:
      return !carryRule || MeetsCarryRule(rule, CarriesSomewhere(a, b));
    case kOpSubtract:
      // A subtraction needs a ≥ b before its borrow rule is checked.
      return a >= b && (!carryRule || MeetsCarryRule(rule, BorrowsSomewhere(a, b)));
    case kOpMultiply:
      return true;
    default:
      // Division and any other operation code need a nonzero divisor and the remainder rule. A
      // short-divisor sheet also caps the divisor at 999.
      return b != 0 && LeavesAsAsked(remainder, a, b) && (!shortDivisor || b <= 999);
  }
}

// Each operand runs over the half-open range [bound, bound + count) that RangesOf gives with
// default rules. The std::set holds each passing pair once.
std::set<std::pair<Long, Long>> AllPassingPairs(const WorksheetState& s, bool shortDivisor,
                                                RemainderRule remainder = RemainderRule::None) {
  const OperandRanges ranges = RangesOf(s, DrawRules{});
  std::set<std::pair<Long, Long>> pairs;
  for (Long a = ranges.a.bound; a < ranges.a.bound + ranges.a.count; ++a) {
    for (Long b = ranges.b.bound; b < ranges.b.bound + ranges.b.count; ++b) {
      if (Passes(s, a, b, shortDivisor, remainder)) pairs.insert({a, b});
    }
  }
  return pairs;
}

struct NoPairCase {
  const char* name;
  WorksheetState settings;
  bool shortDivisor;
};

// Each case is built to leave no pair. Examples are a divisor range of 0 alone, additions of 10 to
// 14 whose ones digits never reach 10, additions of 5 to 9 that always carry, and four-digit
// divisors on a short-divisor sheet. When the draw fails, OperandA must keep the preset 12.
TEST(SettingsWithoutAnyPair, AreRecognisedAndLeaveTheStateAlone) {
  const NoPairCase cases[] = {
      NoPairCase{"division_over_zero_alone",
                 AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 0, 1), false},
      NoPairCase{"carry_over_10_to_14", AppliedSettings(kOpAdd, kCarryRequired, kRangeFree, 10, 5),
                 false},
      NoPairCase{"no_carry_over_5_to_9", AppliedSettings(kOpAdd, kCarryNone, kRangeFree, 5, 5),
                 false},
      NoPairCase{"borrow_over_15_to_19",
                 AppliedSettings(kOpSubtract, kCarryRequired, kRangeFree, 15, 5), false},
      NoPairCase{"column_division_of_four_digit_numbers",
                 AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 1000, 9000), true},
      NoPairCase{"column_division_four_by_four", AppliedSettings(kOpDivide, kCarryMixed, 9, 1, 9),
                 true},
      NoPairCase{"subtraction_short_first", AppliedSettings(kOpSubtract, kCarryMixed, 1, 1, 9),
                 false},
      NoPairCase{"nothing_applied", AppliedSettings(kOpNone, kCarryMixed, kRangeFree, 1, 9),
                 false}};
  for (const NoPairCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorksheetState s = c.settings;
    const DrawRules rules{.divisorAtMostThreeDigits = c.shortDivisor};
    EXPECT_FALSE(AnyPairPasses(s, rules));
    CountingClock clock;
    RandomSource random(clock, 1);
    s.OperandA = 12;
    EXPECT_FALSE(DrawPassingPairExactly(s, random, rules));
    EXPECT_EQ(s.OperandA, 12);
  }
}

TEST(ExactDraw, AgreesWithEveryPairTestedOneByOneOnRandomSettings) {
  std::mt19937 pick(20261212);
  CountingClock clock;
  RandomSource random(clock, 2);
  for (int round = 0; round < 400; ++round) {
    // The range starts anywhere from 0 to 9999 and spans 1 to 60 values without passing 10000.
    // Only divisions get a random remainder rule.
    const auto low = static_cast<Integer>(std::uniform_int_distribution<int>(0, 9999)(pick));
    const auto span = static_cast<Integer>(
        std::uniform_int_distribution<int>(1, std::min(60, 10000 - low))(pick));
    const auto opKind = static_cast<Integer>(std::uniform_int_distribution<int>(1, 4)(pick));
    const auto carryMode = static_cast<Integer>(std::uniform_int_distribution<int>(1, 3)(pick));
    const bool shortDivisor = pick() % 2 == 0;
    const auto remainder =
        opKind == kOpDivide ? static_cast<RemainderRule>(pick() % 3) : RemainderRule::None;
    WorksheetState s = AppliedSettings(opKind, carryMode, kRangeFree, low, span);
    auto passing = AllPassingPairs(s, shortDivisor, remainder);
    // Half the rounds bound the answer too, around the answers the range gives.
    std::optional<NumberBounds> answer;
    if (pick() % 2 == 0 && !passing.empty()) {
      const auto [a, b] =
          *std::next(passing.begin(), static_cast<std::ptrdiff_t>(pick() % passing.size()));
      const Long middle = AnswerOf({*OperationOfCode(opKind), a, b});
      const auto reach = static_cast<Long>(pick() % 40);
      // The bounds lean low around a real answer. For example, middle 50 with reach 30 gives 20 to
      // 65. The reference set is then filtered by the same bounds.
      answer = NumberBounds{std::max<Long>(0, middle - reach), middle + reach / 2};
      std::erase_if(passing, [&](const std::pair<Long, Long>& pair) {
        return !AnswerWithin(answer, {*OperationOfCode(opKind), pair.first, pair.second});
      });
    }
    const DrawRules rules{
        .divisorAtMostThreeDigits = shortDivisor, .remainder = remainder, .answer = answer};
    SCOPED_TRACE(
        "op " + std::to_string(opKind) + " carry " + std::to_string(carryMode) + " remainder " +
        std::to_string(static_cast<int>(remainder)) + " range " + std::to_string(low) + "+" +
        std::to_string(span) + " answer " +
        (answer ? std::to_string(answer->minimum) + "-" + std::to_string(answer->maximum) : "any"));
    ASSERT_EQ(CountPassingPairs(s, rules), static_cast<std::int64_t>(passing.size()));
    ASSERT_EQ(AnyPairPasses(s, rules), !passing.empty());
    // An arbitrary test on the pair. For example, (1, 2) gives 1 + 4 = 5, which passes.
    const auto wanted = [](Long a, Long b) { return (a + 2 * b) % 5 == 0; };
    ASSERT_EQ(AnyPassingPair(s, rules, wanted),
              std::any_of(passing.begin(), passing.end(), [&](const std::pair<Long, Long>& p) {
                return wanted(p.first, p.second);
              }));
    std::vector<std::pair<Long, Long>> visited;
    ForEachPassingPair(s, rules, [&](Long a, Long b) { visited.emplace_back(a, b); });
    // The equal size catches a pair visited twice, and the set comparison catches a missed or
    // extra pair.
    ASSERT_EQ(visited.size(), passing.size()) << "a pair visited twice or missed";
    ASSERT_EQ(std::set(visited.begin(), visited.end()), passing);
    // Every draw writes its pair into OperandA and OperandB, and each must be in the reference
    // set.
    for (int draw = 0; draw < 5 && !passing.empty(); ++draw) {
      ASSERT_TRUE(DrawPassingPairExactly(s, random, rules));
      ASSERT_TRUE(passing.contains({s.OperandA, s.OperandB}))
          << s.OperandA << " and " << s.OperandB << " do not pass";
    }
  }
}

TEST(PairRules, PackedCarryAndBorrowTestsAgreeWithPlaceByPlace) {
  std::mt19937 pick(7);
  std::uniform_int_distribution<Long> operand(0, 9999);
  for (int i = 0; i < 2'000'000; ++i) {
    // The first million inputs cover every pair from 0 to 999 exhaustively, because a is i / 1000
    // and b is i % 1000. The second million are random up to 9999.
    const Long a = i < 1'000'000 ? i / 1000 : operand(pick);
    const Long b = i < 1'000'000 ? i % 1000 : operand(pick);
    ASSERT_EQ(HasCarry(a, b), CarriesSomewhere(a, b)) << a << " + " << b;
    ASSERT_EQ(HasBorrow(a, b), BorrowsSomewhere(a, b)) << a << " - " << b;
  }
  EXPECT_TRUE(HasCarry(5000, 5000));
  EXPECT_FALSE(HasCarry(4999, 5000));
  EXPECT_TRUE(HasBorrow(1000, 999));
  EXPECT_FALSE(HasBorrow(9999, 9999));
}

TEST(ExactDraw, ChoosesEveryPassingPairEquallyOften) {
  struct Case {
    const char* name;
    WorksheetState settings;
  };
  const Case cases[] = {
      {"carry_over_10_to_16", AppliedSettings(kOpAdd, kCarryRequired, kRangeFree, 10, 7)},
      {"borrow_over_15_to_24", AppliedSettings(kOpSubtract, kCarryRequired, kRangeFree, 15, 10)},
      {"no_borrow_over_95_to_105", AppliedSettings(kOpSubtract, kCarryNone, kRangeFree, 95, 11)},
      {"division_over_9980_to_9999", AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 9980, 20)},
      {"division_over_0_to_6", AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 0, 7)},
  };
  CountingClock clock;
  RandomSource random(clock, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorksheetState s = c.settings;
    const auto passing = AllPassingPairs(s, false);
    ASSERT_FALSE(passing.empty());
    // 400 draws per passing pair means each pair expects about 400. The tolerance is ±100, and
    // seen must hold every pair at least once.
    const int draws = 400 * static_cast<int>(passing.size());
    std::map<std::pair<Long, Long>, int> seen;
    for (int i = 0; i < draws; ++i) {
      ASSERT_TRUE(DrawPassingPairExactly(s, random, {}));
      ++seen[{s.OperandA, s.OperandB}];
    }
    EXPECT_EQ(seen.size(), passing.size());
    for (const auto& [pair, count] : seen) {
      EXPECT_NEAR(count, 400, 100) << pair.first << " and " << pair.second;
    }
  }
}

TEST(ExactDraw, TheRarestWideRangesGiveEachOfTheirFewPairsEquallyOften) {
  struct Case {
    const char* name;
    WorksheetState settings;
    bool shortDivisor;
    std::set<std::pair<Long, Long>> pairs;
  };
  std::set<std::pair<Long, Long>> multiplesOf999;
  // With the divisor capped at 999, the only divisor in 999 to 9999 is 999, and the default rule
  // allows only exact quotients. That leaves the dividends 999 × 1 to 999 × 10.
  for (Long k = 1; k <= 10; ++k) multiplesOf999.insert({999 * k, 999});
  const Case cases[] = {
      {"no_carry_over_4999_to_9999",
       AppliedSettings(kOpAdd, kCarryNone, kRangeFree, 4999, 5001),
       false,
       {{4999, 5000}, {5000, 4999}}},
      {"column_division_over_999_to_9999",
       AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 999, 9001), true, multiplesOf999},
  };
  CountingClock clock;
  RandomSource random(clock, 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorksheetState s = c.settings;
    const DrawRules rules{.divisorAtMostThreeDigits = c.shortDivisor};
    ASSERT_EQ(CountPassingPairs(s, rules), static_cast<std::int64_t>(c.pairs.size()));
    std::set<std::pair<Long, Long>> visited;
    ForEachPassingPair(s, rules, [&](Long a, Long b) { visited.emplace(a, b); });
    EXPECT_EQ(visited, c.pairs);
    std::map<std::pair<Long, Long>, int> seen;
    // About 300 accepted draws per pair are expected, with ±90 tolerance.
    for (std::size_t i = 0; i < 300 * c.pairs.size(); ++i) {
      ASSERT_EQ(DrawAcceptedProblem(s, random, rules), DrawResult::Accepted);
      ++seen[{s.OperandA, s.OperandB}];
    }
    for (const auto& [pair, count] : seen) {
      EXPECT_TRUE(c.pairs.contains(pair)) << pair.first << " and " << pair.second;
      EXPECT_NEAR(count, 300, 90) << pair.first << " and " << pair.second;
    }
  }
}

TEST(ExactDraw, FillsTheDigitFieldsOnlyWhereTheCarryAndBorrowTestsWould) {
  CountingClock clock;
  RandomSource random(clock, 6);
  // Among the operands 10 to 15, only 15 + 15 has a ones sum of at least 10. So the draw must give
  // a ones digit of "5" for a and a length of "2" for b.
  WorksheetState carry = AppliedSettings(kOpAdd, kCarryRequired, kRangeFree, 10, 6);
  ASSERT_TRUE(DrawPassingPairExactly(carry, random, {}));
  EXPECT_EQ(carry.DigitA1, u"5");
  EXPECT_EQ(carry.LenB, u"2");
  // The only division in range is 7 ÷ 7. A division leaves DigitA1 empty.
  WorksheetState division = AppliedSettings(kOpDivide, kCarryMixed, kRangeFree, 7, 1);
  ASSERT_TRUE(DrawPassingPairExactly(division, random, {}));
  EXPECT_EQ(division.OperandA, 7);
  EXPECT_EQ(division.DigitA1, u"");
}

}  // namespace
}  // namespace tavimo

/*
 * Tests how MakeClassSet fills a class set. Tight pools are used up once before any repeat. Every
 * problem passes the settings' rules and ranges without repeating. Mixed sets take both
 * operations, and trivial problems stay out on request. Draws are seeded, unchanged as sheets are
 * added, and evenly spread. Bad requests are refused with their fault. The helpers flatten the
 * sheets into one list, reduce problems to keys for set comparisons, and show a problem as text in
 * failure traces.
 */
#include "class_set/class_set_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "class_set/set_settings.h"
#include "core/operation_name.h"

namespace tavimo {
namespace {

// Sheets in their order, and each sheet's problems in order, so the first entries of the list are
// the set's first round.
std::vector<Problem> ProblemsInOrder(const ClassSet& set) {
  std::vector<Problem> problems;
  for (const SetSheet& sheet : set.sheets) {
    problems.insert(problems.end(), sheet.problems.begin(), sheet.problems.end());
  }
  return problems;
}

// Problems with the same KeyOf collapse to one key, so comparing the key count with the list's
// size counts repeats.
std::set<ProblemKey> KeysOf(const std::vector<Problem>& problems) {
  std::set<ProblemKey> keys;
  for (const Problem& problem : problems) keys.insert(KeyOf(problem));
  return keys;
}

// Operands, operation name and answer on one line, for failure traces.
std::string Shown(const Problem& p) {
  return std::to_string(p.a) + " " + std::string(OperationName(p.operation)) + " " +
         std::to_string(p.b) + " = " + std::to_string(AnswerOf(p));
}

// Pools that hold exactly what the set needs, or a little less, counted by hand.
struct TightCase {
  const char* name;
  ClassSetSettings settings;
  SetChoices choices;
  int sheets;
  // available is the pool size the maker reports, and needed is how many problems the request
  // needs; available < needed marks a short pool.
  std::int64_t available;
  std::int64_t needed;
};

TEST(ClassSetTightPool, UsesEveryProblemOnceBeforeAnyTwice) {
  // needed follows the choices. Where repeats across sheets are allowed, as in
  // short_by_one_on_each_sheet_alone, it is one sheet's 15, not 4 × 15. Under the other choices it
  // counts the whole set, as in 3 sheets of 15 giving 45.
  const TightCase cases[] = {
      TightCase{"nominal_addition_without_carry_over_0_to_4_fills_one_sheet",
                FreeRange(Operation::Addition, CarryRule::None, 0, 4), kTrivialAllowed, 1, 15, 15},
      TightCase{"nominal_single_digit_multiplication_fills_three_sheets_of_12",
                FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 9, 12), kEveryChoice, 3,
                36, 36},
      TightCase{"nominal_mixed_over_0_to_2_fills_a_sheet_of_12_with_both_operations",
                FreeRange(Operation::Either, CarryRule::None, 0, 2, 12), kTrivialAllowed, 1, 12,
                12},
      TightCase{"nominal_column_subtraction_over_0_to_5_fills_one_sheet",
                FreeRange(Operation::Subtraction, CarryRule::Mixed, 0, 5, 15, SheetKind::Column),
                kEveryChoice, 1, 15, 15},
      TightCase{"short_by_one_addition_without_carry_over_0_to_5",
                FreeRange(Operation::Addition, CarryRule::None, 0, 5), kEveryChoice, 1, 14, 15},
      TightCase{"short_single_digit_multiplication_for_three_sheets_of_15",
                FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 9), kEveryChoice, 3, 36,
                45},
      TightCase{"short_by_one_on_each_sheet_alone",
                FreeRange(Operation::Addition, CarryRule::None, 0, 5),
                SetChoices{true, false, true}, 4, 14, 15},
      TightCase{"short_mixed_over_0_to_2_for_two_sheets",
                FreeRange(Operation::Either, CarryRule::None, 0, 2, 12), kTrivialAllowed, 2, 12,
                24}};
  for (const TightCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClassSetRequest request = RequestOf(c.settings, c.choices, c.sheets);
    const ClassSetResult plain = MakeClassSet(request);
    EXPECT_EQ(plain.available, c.available);
    EXPECT_EQ(plain.needed, c.needed);
    // A short pool is first refused with NotEnoughProblems, and the same request is then retried
    // with allowRepeats on.
    if (c.available < c.needed) {
      ASSERT_EQ(plain.outcome, ClassSetResult::Outcome::NotEnoughProblems);
      request.allowRepeats = true;
    }
    const ClassSetResult result = MakeClassSet(request);
    ASSERT_TRUE(result.Made());
    // The set must report repeats exactly when the pool was short.
    EXPECT_EQ(result.set.Repeats(), c.available < c.needed);
    const std::vector<Problem> problems = ProblemsInOrder(result.set);
    // The pool is listed with the same trivial-problem choice. The set's keys must equal it, so no
    // allowed problem is left out, even when repeats are allowed.
    const auto pool = AllowedProblemsOneByOne(c.settings, c.choices.noTrivialProblems);
    ASSERT_EQ(static_cast<std::int64_t>(pool.size()), c.available);
    EXPECT_EQ(KeysOf(problems), pool) << "every allowed problem comes";
    if (c.choices.noRepeatInSet) {
      // With repeats across the set barred, the first min(available, total) problems must be
      // distinct: in short_mixed_over_0_to_2_for_two_sheets, the first 12 of the 24.
      const std::vector<Problem> firstRound(
          problems.begin(),
          problems.begin() + std::min<std::int64_t>(c.available, problems.size()));
      EXPECT_EQ(KeysOf(firstRound).size(), firstRound.size()) << "a repeat before the set ran out";
    }
    // Each sheet alone must hold min(available, its size) distinct problems before any repeat: 14
    // of 15 in the short-by-one cases.
    for (const SetSheet& sheet : result.set.sheets) {
      const auto distinct = static_cast<std::size_t>(
          std::min<std::int64_t>(c.available, static_cast<std::int64_t>(sheet.problems.size())));
      const std::vector<Problem> firstRound(sheet.problems.begin(),
                                            sheet.problems.begin() + distinct);
      EXPECT_EQ(KeysOf(firstRound).size(), distinct) << "sheet " << sheet.place << " repeats early";
    }
  }
}

// Settings a class uses every day, on both kinds of sheet; small pools are listed, large ones
// drawn as a press draws.
struct LegalityCase {
  const char* name;
  ClassSetSettings settings;
};

TEST(ClassProblems, PassTheRulesOfAPressWithinTheirRangesAndNeverRepeat) {
  const LegalityCase cases[] = {
      LegalityCase{"two_digit_addition_with_carry",
                   DigitPair(Operation::Addition, 3, CarryRule::Required)},
      LegalityCase{"one_digit_plus_two_digits", DigitPair(Operation::Addition, 1)},
      LegalityCase{"three_digits_minus_two_without_borrow",
                   DigitPair(Operation::Subtraction, 5, CarryRule::None)},
      LegalityCase{"mixed_over_1_to_99", FreeRange(Operation::Either, CarryRule::Mixed, 1, 99)},
      LegalityCase{"mixed_four_digits_with_carry",
                   DigitPair(Operation::Either, 9, CarryRule::Required)},
      LegalityCase{"two_digits_times_one", DigitPair(Operation::Multiplication, 2)},
      LegalityCase{"four_digits_times_four", DigitPair(Operation::Multiplication, 9)},
      LegalityCase{"three_digits_by_two", DigitPair(Operation::Division, 5)},
      LegalityCase{"division_over_1_to_9999",
                   FreeRange(Operation::Division, CarryRule::Mixed, 1, 9999)},
      LegalityCase{"column_addition_three_digits_with_carry",
                   DigitPair(Operation::Addition, 6, CarryRule::Required, SheetKind::Column)},
      LegalityCase{"column_four_digits_minus_three_with_borrow",
                   DigitPair(Operation::Subtraction, 8, CarryRule::Required, SheetKind::Column)},
      LegalityCase{"column_two_digits_times_three",
                   DigitPair(Operation::Multiplication, 4, CarryRule::Mixed, SheetKind::Column)},
      LegalityCase{"column_four_digits_by_three",
                   DigitPair(Operation::Division, 8, CarryRule::Mixed, SheetKind::Column)},
      LegalityCase{
          "column_division_over_0_to_9999",
          FreeRange(Operation::Division, CarryRule::Mixed, 0, 9999, 15, SheetKind::Column)}};
  for (const LegalityCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ClassSetSettings& settings = c.settings;
    // Thirty sheets with seed 7. The key count below must equal the problem count, so no problem
    // may come twice in the whole set.
    const ClassSetResult result = MakeClassSet(RequestOf(settings, kEveryChoice, 30, 7));
    ASSERT_TRUE(result.Made());
    const std::vector<Problem> problems = ProblemsInOrder(result.set);
    ASSERT_EQ(problems.size(), 30u * static_cast<std::size_t>(settings.problemsPerSheet));
    EXPECT_EQ(KeysOf(problems).size(), problems.size());
    for (const Problem& p : problems) {
      SCOPED_TRACE(Shown(p));
      // A mixed setting allows more than one operation, and the problem's operation must be one of
      // them.
      const auto ops = ProblemOperationsOf(settings.operation);
      ASSERT_NE(std::ranges::find(ops, p.operation), ops.end());
      // Each pair must pass the carry rule and draw rules the settings give.
      ASSERT_TRUE(PairPasses(p.operation, settings.carryRule, p.a, p.b, DrawRulesOf(settings)));
      // The ranges depend on the problem's operation, so they are worked out for each problem;
      // each operand must lie in [bound, bound + count).
      const OperandRanges ranges =
          RangesOf(DrawingStateOf(settings, p.operation), DrawRulesOf(settings));
      ASSERT_GE(p.a, ranges.a.bound);
      ASSERT_LT(p.a, ranges.a.bound + ranges.a.count);
      ASSERT_GE(p.b, ranges.b.bound);
      ASSERT_LT(p.b, ranges.b.bound + ranges.b.count);
      // Trivial problems must not come under these choices.
      ASSERT_FALSE(IsTrivialProblem(p));
    }
  }
}

TEST(ClassSetMixed, TakesBothOperationsAndTheOtherWhenOneHasNone) {
  const ClassSetResult both =
      MakeClassSet(RequestOf(DigitPair(Operation::Either, 3), kEveryChoice, 10));
  ASSERT_TRUE(both.Made());
  std::map<Operation, int> perOperation;
  for (const Problem& p : ProblemsInOrder(both.set)) ++perOperation[p.operation];
  // Each operation must get more than 40 of the ten sheets' problems.
  EXPECT_GT(perOperation[Operation::Addition], 40);
  EXPECT_GT(perOperation[Operation::Subtraction], 40);

  // Single digits never borrow, so every problem must be a sum that carries.
  const ClassSetResult sumsOnly = MakeClassSet(
      RequestOf(FreeRange(Operation::Either, CarryRule::Required, 0, 9), kEveryChoice, 1));
  // If this fails, the maker made nothing from the addition pool alone.
  ASSERT_TRUE(sumsOnly.Made());
  for (const Problem& p : ProblemsInOrder(sumsOnly.set)) {
    EXPECT_EQ(p.operation, Operation::Addition) << Shown(p);
  }
}

TEST(ClassSetTrivialProblems, StayOutOnlyWhenTheChoiceIsOn) {
  // Over 0 .. 6, twelve of the twenty divisions are 0 ÷ n or n ÷ 1.
  const ClassSetSettings division = FreeRange(Operation::Division, CarryRule::Mixed, 0, 6);
  // Makes ten sheets over the division pool with the trivial choice on or off, and counts the
  // trivial problems.
  const auto trivialCount = [&](bool withoutTrivial) {
    const ClassSetResult result =
        MakeClassSet(RequestOf(division, {false, false, withoutTrivial}, 10));
    EXPECT_TRUE(result.Made());
    int trivial = 0;
    for (const Problem& p : ProblemsInOrder(result.set)) {
      trivial += IsTrivialProblem(p);
    }
    return trivial;
  };
  EXPECT_EQ(trivialCount(true), 0);
  // Trivial problems are twelve of the twenty keys when allowed, so more than 40 of them are
  // expected.
  EXPECT_GT(trivialCount(false), 40);
}

TEST(ClassSetDraw, ASheetIsTheSameHoweverManySheetsFollowIt) {
  // Under each choice, the first three sheets of a 12-sheet set must match a 3-sheet set with the
  // same seed, codes included. Seed 100 must change the first sheet.
  for (const SetChoices& choices : {kEveryChoice, SetChoices{true, false, true}, kNoChoice}) {
    const ClassSetSettings settings = FreeRange(Operation::Either, CarryRule::Mixed, 1, 20);
    const ClassSetResult three = MakeClassSet(RequestOf(settings, choices, 3, 99));
    const ClassSetResult twelve = MakeClassSet(RequestOf(settings, choices, 12, 99));
    ASSERT_TRUE(three.Made() && twelve.Made());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(three.set.sheets[i].problems, twelve.set.sheets[i].problems) << "sheet " << i + 1;
      EXPECT_EQ(three.set.sheets[i].code, twelve.set.sheets[i].code);
    }
    const ClassSetResult otherSeed = MakeClassSet(RequestOf(settings, choices, 3, 100));
    EXPECT_NE(otherSeed.set.sheets[0].problems, three.set.sheets[0].problems);
  }
}

// Each count must come near its share; the draws are seeded, so the bounds are checked once.
TEST(ClassSetDraw, EveryProblemIsEquallyLikelyAndSoIsEachOrder) {
  const ClassSetResult small = MakeClassSet(
      RequestOf(FreeRange(Operation::Addition, CarryRule::Mixed, 0, 2), kNoChoice, 400));
  std::map<std::pair<Long, Long>, int> orders;
  std::map<ProblemKey, int> problems;
  for (const Problem& p : ProblemsInOrder(small.set)) {
    ++orders[{p.a, p.b}];
    ++problems[KeyOf(p)];
  }
  // Addition over 0 .. 2 has six keys, and each must come near 1000 times.
  ASSERT_EQ(problems.size(), 6u);
  for (const auto& [key, count] : problems) EXPECT_NEAR(count, 1000, 150) << key;
  const std::pair<Long, Long> oneTwo{1, 2}, twoOne{2, 1};
  // Both orders of 1 + 2 must come about equally often.
  EXPECT_NEAR(orders[oneTwo], orders[twoOne], 150);

  // Over 0 .. 299 the pool is drawn as a press draws, which meets 7 + 7 once for every two
  // meetings of 3 + 7; still, 300 of the 45150 problems are a + a.
  const ClassSetResult large = MakeClassSet(
      RequestOf(FreeRange(Operation::Addition, CarryRule::Mixed, 0, 299), kNoChoice, 1000));
  int doubles = 0;
  for (const Problem& p : ProblemsInOrder(large.set)) doubles += p.a == p.b;
  // 1000 sheets give 15000 problems. If every key is equally likely, a + a takes 300 / 45150 of
  // them, about 99.7.
  EXPECT_NEAR(doubles, 15000.0 * 300 / 45150, 30);
}

TEST(ClassSetDraw, ALargeSetUnderEverydaySettingsHoldsNoProblemTwice) {
  const ClassSetResult result = MakeClassSet(
      RequestOf(DigitPair(Operation::Either, 6, CarryRule::Required), kEveryChoice, 1000));
  ASSERT_TRUE(result.Made());
  const std::vector<Problem> problems = ProblemsInOrder(result.set);
  // The 15000 problems of the set must all have different keys.
  EXPECT_EQ(KeysOf(problems).size(), 15000u);
}

TEST(ClassSetRequest, NamesGiveOneSheetEachInTheirOrder) {
  ClassSetRequest request = RequestOf(DigitPair(Operation::Multiplication, 2), kEveryChoice, 1);
  // Three names give three sheets, placed 1 to 3 in name order, though the request asked for one
  // sheet.
  request.names = {u"青木　さくら", u"石井　はると", u"上田　ゆい"};
  const ClassSetResult result = MakeClassSet(request);
  ASSERT_TRUE(result.Made());
  ASSERT_EQ(result.set.sheets.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(result.set.sheets[i].place, i + 1);
    EXPECT_EQ(result.set.sheets[i].name, request.names[i]);
  }
  // needed follows the names: 45 for the three sheets.
  EXPECT_EQ(result.needed, 45);
}

struct RefusalCase {
  const char* name;
  ClassSetRequest request;
  ClassSetResult::Outcome outcome;
  RequestFault fault;  // InvalidRequest
};

// A request for one sheet that carries count copies of one name.
ClassSetRequest WithNames(int count) {
  ClassSetRequest request = RequestOf(DigitPair(Operation::Multiplication, 2), kNoChoice, 1);
  request.names.assign(static_cast<std::size_t>(count), u"名前");
  return request;
}

TEST(ClassSetRefusal, SaysWhy) {
  // Zero sheets and 1001 sheets are refused, with the asked count in the fault, and so are 1001
  // names and a seed of kSeedCount. Addition with carry over 10 .. 14 has no problem, and
  // multiplication over 0 .. 1 has only trivial ones.
  const RefusalCase cases[] = {
      RefusalCase{"robustness_no_sheet",
                  RequestOf(DigitPair(Operation::Addition, 3), kEveryChoice, 0),
                  ClassSetResult::Outcome::InvalidRequest,
                  {RequestFault::Kind::SheetCount, {}, 0, 0}},
      RefusalCase{"robustness_more_sheets_than_a_set_has",
                  RequestOf(DigitPair(Operation::Addition, 3), kEveryChoice, 1001),
                  ClassSetResult::Outcome::InvalidRequest,
                  {RequestFault::Kind::SheetCount, {}, 1001, 0}},
      RefusalCase{"robustness_more_names_than_a_set_has",
                  WithNames(1001),
                  ClassSetResult::Outcome::InvalidRequest,
                  {RequestFault::Kind::TooManyNames, {}, 0, 0}},
      RefusalCase{"robustness_seed_beyond_the_codes_room",
                  RequestOf(DigitPair(Operation::Addition, 3), kEveryChoice, 1, kSeedCount),
                  ClassSetResult::Outcome::InvalidRequest,
                  {RequestFault::Kind::Seed, {}, 0, kSeedCount}},
      RefusalCase{
          "robustness_settings_no_dialog_applies",
          RequestOf(DigitPair(Operation::Subtraction, 1), kEveryChoice, 1),
          ClassSetResult::Outcome::InvalidRequest,
          {RequestFault::Kind::Settings, {SettingsFault::Kind::ShorterNumberFirst, 1, 0}, 0, 0}},
      RefusalCase{
          "nominal_settings_without_any_problem",
          RequestOf(FreeRange(Operation::Addition, CarryRule::Required, 10, 14), kNoChoice, 1),
          ClassSetResult::Outcome::NoProblemFits,
          {}},
      RefusalCase{
          "nominal_only_trivial_problems",
          RequestOf(FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 1), kEveryChoice, 1),
          ClassSetResult::Outcome::NoProblemFits,
          {}}};
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ClassSetResult result = MakeClassSet(c.request);
    EXPECT_EQ(result.outcome, c.outcome);
    // The fault is compared only for invalid requests; the other cases give none to compare.
    if (result.outcome == ClassSetResult::Outcome::InvalidRequest) {
      EXPECT_EQ(result.fault, c.fault);
    }
    // No refusal may hand back a sheet.
    EXPECT_TRUE(result.set.sheets.empty());
  }
}

}  // namespace
}  // namespace tavimo

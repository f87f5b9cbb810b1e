/*
 * Checks that class sets limited to chosen problem types hold only problems of those types, and
 * that the maker's pool size matches a brute-force count. CountOneByOne walks every operand pair
 * in each operation's ranges and filters it by the untyped rules, then the types, then the
 * remainder rule and then triviality, keeping one key per problem. The first test compares that
 * count with CountAvailableProblems and draws a three-sheet set. It then remakes each sheet from
 * its code and asks for one sheet more than the pool fills, expecting a shortage. The second test
 * checks that Validate refuses a type that does not fit the operation and reports the type's
 * position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "class_set/class_set_maker.h"
#include "class_set/problem_count.h"
#include "class_set/set_settings.h"
#include "core/problem.h"
#include "core/problem_type_name.h"
#include "core/problem_types.h"
#include "support/leaves_as_asked.h"

namespace tavimo {
namespace {

// Every different problem of the ranges, tested pair by pair: the rules without the types, then
// the types, then the remainder as a teacher reads it. a op b and b op a are one problem when
// either order passes.
std::int64_t CountOneByOne(const ClassSetSettings& settings, bool withoutTrivial) {
  // The types are cleared from a copy so PairPasses judges the remaining draw rules alone. The
  // types are then tested separately by IsOfAnyType, so the maker's combined filter is checked
  // against two independent steps.
  DrawRules untyped = DrawRulesOf(settings);
  untyped.types.clear();
  std::set<ProblemKey> problems;
  for (Operation operation : ProblemOperationsOf(settings.operation)) {
    // The ranges come from the full rules, types included, while the pass test below uses the
    // untyped copy.
    const OperandRanges ranges =
        RangesOf(DrawingStateOf(settings, operation), DrawRulesOf(settings));
    // Each range covers count values from bound upward: bound 3 with count 4 tries 3, 4, 5 and 6.
    for (Long a = ranges.a.bound; a < ranges.a.bound + ranges.a.count; ++a) {
      for (Long b = ranges.b.bound; b < ranges.b.bound + ranges.b.count; ++b) {
        const Problem problem{operation, a, b};
        if (!PairPasses(operation, settings.carryRule, a, b, untyped)) continue;
        if (!IsOfAnyType(problem, settings.problemChoices.types)) continue;
        if (!LeavesAsAsked(settings.problemChoices.remainder, problem)) continue;
        if (withoutTrivial && IsTrivialProblem(problem)) continue;
        // The set drops duplicate keys, so a problem reached more than once counts once in the
        // size returned below.
        problems.insert(KeyOf(problem));
      }
    }
  }
  return static_cast<std::int64_t>(problems.size());
}

// One named settings case and the problem types to choose for it.
struct TypedCase {
  const char* name;
  ClassSetSettings settings;
  std::vector<ProblemType> types;
};

// Takes the settings by value and returns the copy with only the carry rule replaced. This lets a
// case keep a helper's other settings, such as the column sheet kind, while forcing a different
// carry rule.
ClassSetSettings WithCarry(ClassSetSettings settings, CarryRule rule) {
  settings.carryRule = rule;
  return settings;
}

TEST(ProblemTypeSets, EveryProblemIsOfAChosenTypeAndThePoolIsCountedExactly) {
  using T = ProblemType;
  const TypedCase cases[] = {
      {"add_free", FreeRange(Operation::Addition, CarryRule::Mixed, 0, 60), {T::CarryOnes}},
      {"add_2_2_tens", DigitPair(Operation::Addition, 3), {T::CarryTens}},
      {"add_2_2_ones_or_chain", DigitPair(Operation::Addition, 3), {T::CarryOnes, T::CarryChain}},
      {"add_free_chain_without_carry",
       FreeRange(Operation::Addition, CarryRule::None, 0, 120),
       {T::CarryChain}},
      {"sub_3_2", DigitPair(Operation::Subtraction, 5), {T::BorrowZero}},
      {"sub_free",
       FreeRange(Operation::Subtraction, CarryRule::Required, 90, 420),
       {T::BorrowZero}},
      {"mixed_free", FreeRange(Operation::Either, CarryRule::Mixed, 0, 110), {T::BorrowZero}},
      {"mixed_2_1", DigitPair(Operation::Either, 2), {T::CarryOnes, T::BorrowZero}},
      {"column_add_3_3",
       WithCarry(DigitPair(Operation::Addition, 6, CarryRule::Mixed, SheetKind::Column),
                 CarryRule::Required),
       {T::CarryChain}},
      {"mul_free_one_order",
       FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 40),
       {T::MultiplierZero}},
      {"mul_2_2", DigitPair(Operation::Multiplication, 3), {T::MultiplierZero}},
      {"mul_column_2_3",
       DigitPair(Operation::Multiplication, 4, CarryRule::Mixed, SheetKind::Column),
       {T::MultiplierZero}},
      {"div_free", FreeRange(Operation::Division, CarryRule::Mixed, 0, 400), {T::QuotientZero}},
      {"div_3_2", DigitPair(Operation::Division, 5), {T::QuotientZero}},
      {"div_column_free",
       FreeRange(Operation::Division, CarryRule::Mixed, 95, 830, 15, SheetKind::Column),
       {T::QuotientZero}},
  };
  for (const TypedCase& c : cases) {
    const bool division = c.settings.operation == Operation::Division;
    for (RemainderRule rule : {RemainderRule::None, RemainderRule::Every, RemainderRule::Mixed}) {
      // Remainder rules other than None are only tried for division, so every other case runs once
      // per triviality setting.
      if (!division && rule != RemainderRule::None) continue;
      for (bool withoutTrivial : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + " rule " + std::to_string(static_cast<int>(rule)) +
                     (withoutTrivial ? " without trivial" : ""));
        ClassSetSettings settings = c.settings;
        settings.problemChoices.types = c.types;
        settings.problemChoices.remainder = rule;
        // An empty result means the settings are accepted; each case must be valid before its pool
        // is counted.
        ASSERT_FALSE(settings.Validate());
        // The third flag carries withoutTrivial, so the maker's count and the brute-force count
        // drop trivial problems together.
        const SetChoices choices{true, true, withoutTrivial};
        const std::int64_t pool = CountOneByOne(settings, withoutTrivial);
        ASSERT_EQ(CountAvailableProblems(settings, choices), pool);
        // An empty pool leaves nothing to draw and nothing to check, so the rest of the loop is
        // skipped.
        if (pool == 0) continue;

        // Sets drawn without repeats use the whole pool up and start again; none may loop.
        ClassSetRequest request = RequestOf(settings, choices, 3, 7);
        // With repeats allowed, the three-sheet request must be made even when the pool holds
        // fewer problems than three sheets need.
        request.allowRepeats = true;
        const ClassSetResult made = MakeClassSet(request);
        ASSERT_TRUE(made.Made());
        for (const SetSheet& sheet : made.set.sheets) {
          for (const Problem& p : sheet.problems) {
            ASSERT_TRUE(IsOfAnyType(p, c.types)) << p.a << " " << p.b;
            ASSERT_TRUE(LeavesAsAsked(rule, p)) << p.a << " ÷ " << p.b;
            ASSERT_FALSE(withoutTrivial && IsTrivialProblem(p)) << p.a << " " << p.b;
          }
          // Each sheet's code must rebuild the same problem choices and the same problems in the
          // same order.
          const RemadeSheet remade = RemakeSheet(sheet.code);
          ASSERT_TRUE(remade.Remade()) << sheet.code;
          EXPECT_EQ(remade.settings.problemChoices, settings.problemChoices);
          EXPECT_EQ(remade.sheet.problems, sheet.problems) << sheet.code;
        }

        // Too few: both numbers.
        const int sheets = static_cast<int>(pool / settings.problemsPerSheet) + 1;
        // The shortage check only runs when that many sheets stays within kMaxSheets.
        if (sheets <= kMaxSheets) {
          const ClassSetResult few = MakeClassSet(RequestOf(settings, choices, sheets, 7));
          ASSERT_EQ(few.outcome, ClassSetResult::Outcome::NotEnoughProblems);
          EXPECT_EQ(few.available, pool);
          EXPECT_EQ(few.needed, static_cast<std::int64_t>(sheets) * settings.problemsPerSheet);
        }
      }
    }
  }
}

TEST(ProblemTypeSets, ATypeOfAnotherOperationIsRefused) {
  for (ProblemType type : kProblemTypes) {
    for (Operation operation : {Operation::Addition, Operation::Subtraction, Operation::Either,
                                Operation::Multiplication, Operation::Division}) {
      SCOPED_TRACE(std::string(ProblemTypeName(type)) + " " +
                   std::to_string(static_cast<int>(operation)));
      ClassSetSettings settings = DigitPair(operation, 5);
      settings.problemChoices.types = {type};
      // A type that fits the operation must pass; any other type must give a TypeNotOperation
      // fault.
      if (TypeFits(type, operation)) {
        EXPECT_FALSE(settings.Validate());
      } else {
        // The fault carries the type's index in kProblemTypes. For example, the third type listed
        // gives 2.
        EXPECT_EQ(settings.Validate(),
                  (SettingsFault{
                      SettingsFault::Kind::TypeNotOperation,
                      static_cast<int>(std::find(kProblemTypes.begin(), kProblemTypes.end(), type) -
                                       kProblemTypes.begin())}));
      }
    }
  }
}

}  // namespace
}  // namespace tavimo

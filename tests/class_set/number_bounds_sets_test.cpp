/*
 * Checks that the own bounds of the first number, second number and answer in ProblemChoices hold
 * in every problem a class set draws, and that CountAvailableProblems gives exactly the pool found
 * by walking every pair. For each case, each remainder rule that applies and with and without
 * trivial problems, it draws three sheets with repeats allowed, checks every problem against its
 * ranges and remakes each sheet from its code. It then asks for one sheet more than the pool fills
 * and expects NotEnoughProblems with the pool reported.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "class_set/class_set_maker.h"
#include "class_set/no_problem_cause.h"
#include "class_set/problem_count.h"
#include "class_set/set_settings.h"
#include "core/problem.h"
#include "support/leaves_as_asked.h"

namespace tavimo {
namespace {

// A closed interval: both low and high are held.
struct Span {
  Long low, high;
  bool Holds(Long value) const { return value >= low && value <= high; }
};

// A number with its own bounds uses them; without them it takes the sheet's free range.
Span SpanOf(const std::optional<NumberBounds>& own, Span sheet) {
  return own ? Span{own->minimum, own->maximum} : sheet;
}

// Every different problem, pair by pair over the ranges written out here rather than asked of the
// draw: each number's own range or the sheet's free range, the rules of the operation and the
// carry, the remainder as a teacher reads it, then the answer's range.
std::int64_t CountOneByOne(const ClassSetSettings& settings, bool withoutTrivial) {
  const ProblemChoices& choices = settings.problemChoices;
  const Span sheet{settings.minimum, settings.maximum};
  const Span first = SpanOf(choices.firstNumber, sheet);
  const Span second = SpanOf(choices.secondNumber, sheet);
  DrawRules rules = DrawRulesOf(settings);
  // The answer bound is dropped from the draw rules and checked below by computing each answer, so
  // this count does not depend on how the draw applies it.
  rules.answer.reset();
  // Keys go into a set, so any two pairs that KeyOf maps to the same key, including those reached
  // through both operations of Either, count once.
  std::set<ProblemKey> problems;
  for (Operation operation : ProblemOperationsOf(settings.operation)) {
    for (Long a = first.low; a <= first.high; ++a) {
      for (Long b = second.low; b <= second.high; ++b) {
        const Problem problem{operation, a, b};
        // PairPasses applies the operation's own rules and the carry rule to the pair.
        if (!PairPasses(operation, settings.carryRule, a, b, rules)) continue;
        if (!LeavesAsAsked(choices.remainder, problem)) continue;
        if (choices.answer &&
            !Span{choices.answer->minimum, choices.answer->maximum}.Holds(AnswerOf(problem))) {
          continue;
        }
        if (withoutTrivial && IsTrivialProblem(problem)) continue;
        problems.insert(KeyOf(problem));
      }
    }
  }
  return static_cast<std::int64_t>(problems.size());
}

// A row: settings plus the optional own bounds; nullopt leaves a number on the sheet's free range,
// or an answer only within 0..9999.
struct BoundsCase {
  const char* name;
  ClassSetSettings settings;
  std::optional<NumberBounds> first, second, answer;
};

TEST(NumberBoundsSets, EveryProblemKeepsItsRangesAndThePoolIsCountedExactly) {
  using B = NumberBounds;
  const auto none = std::nullopt;
  const BoundsCase cases[] = {
      {"add_sums_to_20", FreeRange(Operation::Addition, CarryRule::Mixed, 0, 20), none, none,
       B{0, 20}},
      {"add_carry_own_ranges", FreeRange(Operation::Addition, CarryRule::Required, 0, 50),
       B{10, 99}, B{1, 9}, none},
      {"add_no_carry_answer_band", FreeRange(Operation::Addition, CarryRule::None, 0, 99), none,
       none, B{40, 60}},
      {"sub_own_ranges_answer", FreeRange(Operation::Subtraction, CarryRule::Required, 0, 9),
       B{10, 40}, B{1, 9}, B{5, 30}},
      {"sub_first_below_second", FreeRange(Operation::Subtraction, CarryRule::Mixed, 0, 9), B{0, 5},
       B{6, 9}, none},
      {"mixed_answers_to_10", FreeRange(Operation::Either, CarryRule::Mixed, 0, 15), none, none,
       B{0, 10}},
      {"mul_2_by_1_digits", FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 9), B{10, 99},
       B{1, 9}, none},
      {"mul_products_to_50", FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 30), none,
       none, B{0, 50}},
      {"mul_column_own_ranges",
       FreeRange(Operation::Multiplication, CarryRule::Mixed, 0, 9, 15, SheetKind::Column),
       B{100, 140}, B{3, 7}, B{400, 800}},
      {"div_3_by_1_digits", FreeRange(Operation::Division, CarryRule::Mixed, 0, 9), B{100, 300},
       B{1, 9}, none},
      {"div_one_digit_quotients", FreeRange(Operation::Division, CarryRule::Mixed, 0, 90), none,
       B{2, 9}, B{1, 9}},
      {"div_column_quotient_band",
       FreeRange(Operation::Division, CarryRule::Mixed, 0, 9, 15, SheetKind::Column), B{900, 1100},
       B{5, 60}, B{20, 40}},
  };
  for (const BoundsCase& c : cases) {
    const bool division = c.settings.operation == Operation::Division;
    for (RemainderRule rule : {RemainderRule::None, RemainderRule::Every, RemainderRule::Mixed}) {
      // Remainder rules other than None are refused outside division, so each non-division case
      // runs only with None.
      if (!division && rule != RemainderRule::None) continue;
      for (bool withoutTrivial : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + " rule " + std::to_string(static_cast<int>(rule)) +
                     (withoutTrivial ? " without trivial" : ""));
        ClassSetSettings settings = c.settings;
        settings.problemChoices.firstNumber = c.first;
        settings.problemChoices.secondNumber = c.second;
        settings.problemChoices.answer = c.answer;
        settings.problemChoices.remainder = rule;
        // Every combination must be valid settings, or the counts compared below would mean
        // nothing.
        ASSERT_FALSE(settings.Validate());
        const SetChoices choices{true, true, withoutTrivial};
        const std::int64_t pool = CountOneByOne(settings, withoutTrivial);
        ASSERT_EQ(CountAvailableProblems(settings, choices), pool);
        // A pool of zero cannot fill a sheet, so drawing is skipped once the zero count has
        // matched.
        if (pool == 0) continue;

        ClassSetRequest request = RequestOf(settings, choices, 3, 11);
        // Repeats let a small pool still fill all three sheets.
        request.allowRepeats = true;
        const ClassSetResult made = MakeClassSet(request);
        ASSERT_TRUE(made.Made());
        const Span sheet{settings.minimum, settings.maximum};
        for (const SetSheet& setSheet : made.set.sheets) {
          for (const Problem& p : setSheet.problems) {
            SCOPED_TRACE(std::to_string(p.a) + " " + std::to_string(p.b));
            ASSERT_TRUE(SpanOf(c.first, sheet).Holds(p.a));
            ASSERT_TRUE(SpanOf(c.second, sheet).Holds(p.b));
            ASSERT_TRUE(SpanOf(c.answer, {0, 9999}).Holds(AnswerOf(p)));
            ASSERT_TRUE(LeavesAsAsked(rule, p));
            ASSERT_FALSE(withoutTrivial && IsTrivialProblem(p));
          }
          // The remade sheet must carry the same choices and the same problems, so the code has to
          // hold the bounds and the remainder rule.
          const RemadeSheet remade = RemakeSheet(setSheet.code);
          ASSERT_TRUE(remade.Remade()) << setSheet.code;
          EXPECT_EQ(remade.settings.problemChoices, settings.problemChoices);
          EXPECT_EQ(remade.sheet.problems, setSheet.problems) << setSheet.code;
        }

        // One sheet more than the pool fills, e.g. a pool of 20 at 15 per sheet asks for 2 sheets,
        // 30 problems; this request leaves allowRepeats as RequestOf sets it.
        const int sheets = static_cast<int>(pool / settings.problemsPerSheet) + 1;
        // Larger requests exceed kMaxSheets and would fail for that reason instead.
        if (sheets <= kMaxSheets) {
          const ClassSetResult few = MakeClassSet(RequestOf(settings, choices, sheets, 11));
          ASSERT_EQ(few.outcome, ClassSetResult::Outcome::NotEnoughProblems);
          EXPECT_EQ(few.available, pool);
        }
      }
    }
  }
}

// A bound that leaves nothing is named as the reason, not the numbers' range.
TEST(NumberBoundsSets, AnAnswerRangeThatLeavesNothingIsNamed) {
  ClassSetSettings settings = DigitPair(Operation::Addition, 3);
  settings.problemChoices.answer = NumberBounds{0, 15};
  const ClassSetResult made = MakeClassSet(RequestOf(settings, kEveryChoice, 1));
  EXPECT_EQ(made.outcome, ClassSetResult::Outcome::NoProblemFits);
  // The cause is asked apart from MakeClassSet, with the same settings and kEveryChoice, and must
  // be the answer range.
  EXPECT_EQ(WhyNoProblemFits(settings, kEveryChoice), NoProblemCause::AnswerRange);
}

}  // namespace
}  // namespace tavimo

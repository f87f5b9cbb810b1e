/*
 * Tests DrawSheetProblem, which draws a problem for one sheet. It can skip trivial problems and
 * problems already held by a SheetProblemRecord, and it refuses once nothing is left.
 * AllowedProblems enumerates by brute force what the settings and rules permit as told problems,
 * the form under which the record treats 3 + 5 and 5 + 3 as one. The tests then check that
 * pressing draws exactly those, one each, before refusing. With nothing to avoid, the draw must
 * match DrawAcceptedProblem step for step. AnyAllowedProblem and the record's truncation by
 * KeepFirst are tested alongside.
 */
#include "core/sheet_draw.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/operand_rules.h"
#include "support/applied_settings.h"
#include "support/problem_reading.h"
#include "support/state_printer.h"

namespace tavimo {
namespace {

Operation OperationOf(const WorksheetState& s) {
  // Dereferences the looked-up operation, so every state passed here must name an operation.
  return *OperationOfCode(s.OpKind);
}

// The different problems the settings and rules allow, found pair by pair.
std::set<ToldProblem> AllowedProblems(const WorksheetState& s, const DrawRules& rules,
                                      bool withoutTrivial) {
  std::set<ToldProblem> problems;
  // Each operand range is a bound and a count, so the loops visit bound through bound + count − 1.
  const OperandRanges ranges = RangesOf(s, rules);
  for (Long a = ranges.a.bound; a < ranges.a.bound + ranges.a.count; ++a) {
    for (Long b = ranges.b.bound; b < ranges.b.bound + ranges.b.count; ++b) {
      if (!PairPasses(OperationOf(s), CarryRuleOfCode(s.CarryMode), a, b, rules)) continue;
      // Trivial problems, those ReadsOff marks, are left out only when the case avoids them.
      if (withoutTrivial && ReadsOff({OperationOf(s), a, b})) continue;
      // Inserting the told form merges problems a sheet would treat as the same, such as a + b and
      // b + a.
      problems.insert(AsTold({OperationOf(s), a, b}));
    }
  }
  return problems;
}

struct SheetCase {
  std::string name;
  WorksheetState settings;
  DrawRules rules;
  bool withoutTrivial;
};

// Ranges are kept small so brute-force enumeration stays under 200 problems; here the free range
// reads as lowest value then count, so 0 with 3 is 0 to 2.
const SheetCase kSmallRanges[] = {
    {"nominal: addition 0 to 2, a + b being b + a",
     AppliedSettings(kOpAdd, kCarryMixed, 0, 0, 3),
     {},
     false},
    {"nominal: addition 0 to 2 without 0 + n",
     AppliedSettings(kOpAdd, kCarryMixed, 0, 0, 3),
     {},
     true},
    {"nominal: addition without carrying, 0 to 9",
     AppliedSettings(kOpAdd, kCarryNone, 0, 0, 10),
     {},
     true},
    {"nominal: subtraction 0 to 3, six problems",
     AppliedSettings(kOpSubtract, kCarryMixed, 0, 0, 4),
     {},
     true},
    {"nominal: subtraction with borrowing, 10 to 19",
     AppliedSettings(kOpSubtract, kCarryRequired, 0, 10, 10),
     {},
     true},
    {"nominal: multiplication 0 to 3 without 0 and 1",
     AppliedSettings(kOpMultiply, kCarryMixed, 0, 0, 4),
     {},
     true},
    {"nominal: division 1 to 6, n ÷ 1 among them",
     AppliedSettings(kOpDivide, kCarryMixed, 0, 1, 6),
     {},
     false},
    {"nominal: division 0 to 6 without n ÷ 1 and 0 ÷ n",
     AppliedSettings(kOpDivide, kCarryMixed, 0, 0, 7),
     {},
     true},
    {"nominal: column division with remainders, 1 to 7",
     AppliedSettings(kOpDivide, kCarryMixed, 0, 1, 7),
     {.divisorAtMostThreeDigits = true, .remainder = RemainderRule::Every},
     true},
    {"nominal: 2桁÷1桁 without n ÷ 1", AppliedSettings(kOpDivide, kCarryMixed, 2, 0, 0), {}, true},
    {"edge: only trivial problems, 0 and 1 multiplied",
     AppliedSettings(kOpMultiply, kCarryMixed, 0, 0, 2),
     {},
     true},
    {"edge: one number, 7 − 7", AppliedSettings(kOpSubtract, kCarryMixed, 0, 7, 1), {}, true},
};

// Presses on one sheet until the draw refuses: each problem allowed and new, every allowed one
// drawn, and the refusal changing nothing.
TEST(DrawSheetProblem, FillsASheetWithEveryAllowedProblemOnceThenRefusesChangingNothing) {
  for (const SheetCase& c : kSmallRanges) {
    SCOPED_TRACE(c.name);
    const std::set<ToldProblem> allowed = AllowedProblems(c.settings, c.rules, c.withoutTrivial);
    // The sheet is pressed once per allowed problem, so the list must stay small.
    ASSERT_LE(allowed.size(), 200U);
    CountingClock clock;
    RandomSource random{clock, 7};
    WorksheetState s = c.settings;
    SheetProblemRecord record;
    // The avoids point at the record, which is filled after each press so later draws skip what
    // the sheet holds.
    const SheetAvoids avoids{.trivialProblems = c.withoutTrivial, .repeatsOf = &record};
    std::set<ToldProblem> drawn;
    for (std::size_t n = 1; n <= allowed.size(); ++n) {
      ASSERT_EQ(DrawSheetProblem(s, random, c.rules, avoids), SheetDraw::Accepted);
      const ToldProblem problem = AsTold(DrawnProblem(s));
      EXPECT_TRUE(allowed.contains(problem)) << s.OperandA << ", " << s.OperandB;
      // A second insert of the same told problem fails, which would mean the draw repeated one.
      EXPECT_TRUE(drawn.insert(problem).second) << s.OperandA << ", " << s.OperandB;
      EXPECT_TRUE(PairPasses(OperationOf(s), CarryRuleOfCode(s.CarryMode), s.OperandA, s.OperandB,
                             c.rules));
      // Problems are recorded at positions 1, 2, … as a sheet counts them.
      record.Record(static_cast<int>(n), DrawnProblem(s));
    }
    const WorksheetState full = s;
    // A full sheet refuses with AllOnSheet, while settings that never allowed a problem refuse
    // with NoPairFound.
    EXPECT_EQ(DrawSheetProblem(s, random, c.rules, avoids),
              allowed.empty() ? SheetDraw::NoPairFound : SheetDraw::AllOnSheet);
    EXPECT_EQ(s, full);
  }
}

// Avoiding trivial problems without a record: over 200 presses repeats are allowed, but no trivial
// problem appears.
TEST(DrawSheetProblem, WithoutTrivialProblemsAloneProblemsComeAgainButNeverTrivialOnes) {
  for (const SheetCase& c : kSmallRanges) {
    // Cases that allow nothing are skipped, since every press there must fail.
    if (!c.withoutTrivial || AllowedProblems(c.settings, c.rules, true).empty()) continue;
    SCOPED_TRACE(c.name);
    CountingClock clock;
    RandomSource random{clock, 11};
    WorksheetState s = c.settings;
    for (int press = 0; press < 200; ++press) {
      ASSERT_EQ(DrawSheetProblem(s, random, c.rules, {.trivialProblems = true}),
                SheetDraw::Accepted);
      EXPECT_FALSE(ReadsOff(DrawnProblem(s))) << s.OperandA << ", " << s.OperandB;
    }
  }
}

// However the allowed pair was found, by redrawing or among the listed ones, the problem's fields
// are those a press leaves: the digits for the carry test and the answer.
TEST(DrawSheetProblem, AnAllowedPairLeavesItsDigitsAndAnswerAsAPressDoes) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    // From 0 to 2 without carrying, with 1 + 1 and 2 + 2 recorded and trivial problems avoided,
    // only 1 + 2 in either order is left.
    WorksheetState s = AppliedSettings(kOpAdd, kCarryNone, 0, 0, 3);  // 0 to 2, without carrying
    CountingClock clock;
    RandomSource random{clock, seed};
    SheetProblemRecord record;
    record.Record(1, {Operation::Addition, 1, 1});
    record.Record(2, {Operation::Addition, 2, 2});
    ASSERT_EQ(DrawSheetProblem(s, random, {}, {.trivialProblems = true, .repeatsOf = &record}),
              SheetDraw::Accepted);  // 1 + 2 or 2 + 1
    EXPECT_EQ(s.OperandA + s.OperandB, 3);
    EXPECT_EQ(s.ResultValue, 3);
    EXPECT_EQ(s.LenA, u"1");
    // A single digit's text is the character '0' plus the operand.
    EXPECT_EQ(s.DigitA1, std::u16string(1, static_cast<char16_t>(u'0' + s.OperandA)));
    EXPECT_EQ(s.DigitB1, std::u16string(1, static_cast<char16_t>(u'0' + s.OperandB)));
  }
}

// With nothing to avoid, a sheet draws what it always drew: the same pairs from the same random
// numbers, so that every sheet made before these choices is made again.
TEST(DrawSheetProblem, WithNothingToAvoidDrawsExactlyAsAPress) {
  // Here 9990 to 9999 never borrows, since a ≥ b differs only in the ones. A multiplier with a
  // zero is rare among two-digit pairs, so these cases push the draw to its limits.
  const SheetCase defaults[] = {
      {"addition 2桁+2桁", AppliedSettings(kOpAdd, kCarryRequired, 3, 0, 0), {}, false},
      {"subtraction 0 to 9999", AppliedSettings(kOpSubtract, kCarryNone, 0, 0, 10000), {}, false},
      {"multiplication 3 to 5", AppliedSettings(kOpMultiply, kCarryMixed, 0, 3, 3), {}, false},
      {"column division 0 to 999",
       AppliedSettings(kOpDivide, kCarryMixed, 0, 0, 1000),
       {.divisorAtMostThreeDigits = true},
       false},
      {"rare: borrowing within 9990 to 9999, never",
       AppliedSettings(kOpSubtract, kCarryRequired, 0, 9990, 10),
       {},
       false},
      {"rare: a 0 in the multiplier of 2桁×2桁",
       AppliedSettings(kOpMultiply, kCarryMixed, 3, 0, 0),
       {.types = {ProblemType::MultiplierZero}},
       false},
  };
  for (const SheetCase& c : defaults) {
    SCOPED_TRACE(c.name);
    CountingClock clock, pressClock;
    // Two sources with the same seed and their own clocks, so both sequences start alike.
    RandomSource random{clock, 42}, pressRandom{pressClock, 42};
    WorksheetState s = c.settings, pressed = c.settings;
    SheetProblemRecord record;
    // Default choices and an empty record yield avoids that skip nothing, checked just below.
    const SheetAvoids avoids = AvoidsOf(ProblemChoices{}, record);
    ASSERT_TRUE(avoids.Nothing());
    for (int press = 0; press < 30; ++press) {
      const SheetDraw drawn = DrawSheetProblem(s, random, c.rules, avoids);
      const DrawResult expected = DrawAcceptedProblem(pressed, pressRandom, c.rules);
      EXPECT_EQ(drawn == SheetDraw::Accepted, expected == DrawResult::Accepted);
      // Every field matches after every press, not just the operands.
      ASSERT_EQ(s, pressed);
    }
    // Both sources sit at the same point afterwards, so the sheet draw used no extra random
    // numbers.
    EXPECT_EQ(random.NextUniform(), pressRandom.NextUniform());
  }
}

TEST(AnyAllowedProblem, SaysWhenTheChoicesLeaveNoProblemAtAll) {
  struct Case {
    std::string name;
    WorksheetState settings;
    bool withoutTrivial;
    bool expected;
  };
  // Choosing addition or subtraction at random over 0 alone leaves only 0 + 0 and 0 − 0, both
  // trivial.
  WorksheetState eitherZeros = AppliedSettings(kOpAdd, kCarryMixed, 0, 0, 1);
  eitherZeros.OpChoice = kChoiceRandomAddSubtract;
  // Over 1 alone without carrying, 1 + 1 is left as a nontrivial problem.
  WorksheetState eitherOnes = AppliedSettings(kOpAdd, kCarryNone, 0, 1, 1);
  eitherOnes.OpChoice = kChoiceRandomAddSubtract;
  const Case cases[] = {
      {"nominal: 0 and 1 multiplied, trivial allowed",
       AppliedSettings(kOpMultiply, kCarryMixed, 0, 0, 2), false, true},
      {"nominal: 0 and 1 multiplied, without trivial",
       AppliedSettings(kOpMultiply, kCarryMixed, 0, 0, 2), true, false},
      {"nominal: n ÷ 1 alone", AppliedSettings(kOpDivide, kCarryMixed, 0, 1, 1), true, false},
      {"nominal: 4桁 addition", AppliedSettings(kOpAdd, kCarryMixed, 9, 0, 0), true, true},
      {"nominal: 足し引き of 0 alone", eitherZeros, true, false},
      {"nominal: 足し引き of 1 alone, 1 + 1 left", eitherOnes, true, true},
      {"robustness: nothing applied", WorksheetState{}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnyAllowedProblem(c.settings, {}, c.withoutTrivial), c.expected);
  }
}

TEST(SheetProblemRecord, FollowsTheSheetsCountAndTellsProblemsAsATeacherDoes) {
  SheetProblemRecord record;
  record.Record(1, {Operation::Addition, 3, 5});
  record.Record(2, {Operation::Subtraction, 5, 3});
  EXPECT_TRUE(record.Holds({Operation::Addition, 5, 3}));
  EXPECT_FALSE(record.Holds({Operation::Subtraction, 3, 5}));
  EXPECT_FALSE(record.Holds({Operation::Multiplication, 3, 5}));
  // KeepFirst(1) drops the problem at position 2 and keeps the one at 1.
  record.KeepFirst(1);  // 「戻る」
  EXPECT_FALSE(record.Holds({Operation::Subtraction, 5, 3}));
  record.KeepFirst(4);  // a count above what the record knows forgets nothing
  EXPECT_TRUE(record.Holds({Operation::Addition, 3, 5}));
  // Problem 4 after a problem 2 and 3 the record never saw: those stay unknown.
  record.Record(4, {Operation::Division, 8, 2});
  EXPECT_TRUE(record.Holds({Operation::Division, 8, 2}));
  // The positions between 1 and 4 hold nothing, not some default problem such as 0 + 0.
  EXPECT_FALSE(record.Holds({Operation::Addition, 0, 0}));
  record.KeepFirst(0);  // 「クリア」, a new sheet
  EXPECT_FALSE(record.Holds({Operation::Addition, 3, 5}));
  EXPECT_FALSE(record.Holds({Operation::Division, 8, 2}));
}

}  // namespace
}  // namespace tavimo

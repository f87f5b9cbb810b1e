/*
 * Checks division class sets under each remainder rule: CountAvailableProblems must equal a count
 * over every dividend and divisor in the ranges the draw uses, every drawn problem must leave a
 * remainder as asked, the sheet code must take the long length once choices differ from the
 * default, and a sheet remade from its code must match. A second test shows that remainder rules
 * and check lines are refused for every operation but division.
 */
#include <gtest/gtest.h>

#include <string>

#include "class_set/class_set_maker.h"
#include "class_set/problem_count.h"
#include "class_set/set_settings.h"
#include "core/problem.h"
#include "support/leaves_as_asked.h"

namespace tavimo {
namespace {

// Every division the settings' ranges hold that the rules allow, tested one by one.
std::int64_t CountOneByOne(const ClassSetSettings& settings, bool withoutTrivial) {
  // Ranges come from the draw's own RangesOf, so this count checks the remainder and triviality
  // filters rather than the range arithmetic; each range starts at bound and holds count values.
  const OperandRanges ranges =
      RangesOf(DrawingStateOf(settings, Operation::Division), DrawRulesOf(settings));
  std::int64_t count = 0;
  for (Long a = ranges.a.bound; a < ranges.a.bound + ranges.a.count; ++a) {
    // Divisors start at 1 even when the range starts at 0, so no division by zero is counted.
    for (Long b = std::max<Long>(ranges.b.bound, 1); b < ranges.b.bound + ranges.b.count; ++b) {
      // Column sheets take divisors of at most three digits.
      if (settings.kind == SheetKind::Column && b > 999) continue;
      const Problem problem{Operation::Division, a, b};
      if (!LeavesAsAsked(settings.problemChoices.remainder, problem)) continue;
      if (withoutTrivial && IsTrivialProblem(problem)) continue;
      ++count;
    }
  }
  return count;
}

struct RangeCase {
  const char* name;
  ClassSetSettings settings;
};

TEST(ProblemChoices, DivisionSetsLeaveRemaindersAsAskedCountTheirPoolAndRemakeFromCodes) {
  const RangeCase ranges[] = {
      RangeCase{"free_range_from_0", FreeRange(Operation::Division, CarryRule::Mixed, 0, 30)},
      RangeCase{"free_range_of_few", FreeRange(Operation::Division, CarryRule::Mixed, 4, 9)},
      RangeCase{"two_digits_by_one", DigitPair(Operation::Division, 2)},
      RangeCase{"column_three_digits_by_two",
                DigitPair(Operation::Division, 5, CarryRule::Mixed, SheetKind::Column)},
      RangeCase{"column_wide_free_range", FreeRange(Operation::Division, CarryRule::Mixed, 990,
                                                    1010, 15, SheetKind::Column)}};
  for (const RangeCase& range : ranges) {
    for (RemainderRule rule : {RemainderRule::None, RemainderRule::Every, RemainderRule::Mixed}) {
      for (bool withoutTrivial : {false, true}) {
        SCOPED_TRACE(std::string(range.name) + " rule " + std::to_string(static_cast<int>(rule)) +
                     (withoutTrivial ? " without trivial" : ""));
        ClassSetSettings settings = range.settings;
        settings.problemChoices.remainder = rule;
        // The check line is turned on with the Every rule so both choices go through the sheet
        // code together.
        settings.problemChoices.checkLine = rule == RemainderRule::Every;
        const SetChoices choices{true, true, withoutTrivial};
        const std::int64_t pool = CountOneByOne(settings, withoutTrivial);
        ASSERT_EQ(CountAvailableProblems(settings, choices), pool);
        if (pool == 0) continue;
        ClassSetRequest request = RequestOf(settings, choices, 3, 11);
        request.allowRepeats = true;
        const ClassSetResult made = MakeClassSet(request);
        ASSERT_TRUE(made.Made());
        for (const SetSheet& sheet : made.set.sheets) {
          for (const Problem& p : sheet.problems) {
            ASSERT_TRUE(LeavesAsAsked(rule, p)) << p.a << " ÷ " << p.b;
          }
          // Default choices fit kSheetCodeSymbols and any other choice needs
          // kLongSheetCodeSymbols; the code has three characters beyond its symbols.
          const std::size_t symbols =
              settings.problemChoices.IsDefault() ? kSheetCodeSymbols : kLongSheetCodeSymbols;
          EXPECT_EQ(sheet.code.size(), symbols + 3) << sheet.code;
          const RemadeSheet remade = RemakeSheet(sheet.code);
          ASSERT_TRUE(remade.Remade()) << sheet.code;
          EXPECT_EQ(remade.settings.problemChoices, settings.problemChoices);
          EXPECT_EQ(remade.sheet.problems, sheet.problems) << sheet.code;
        }
      }
    }
  }
}

TEST(ProblemChoices, RemaindersAndCheckLinesAreADivisionsOnly) {
  for (Operation operation : {Operation::Addition, Operation::Subtraction, Operation::Either,
                              Operation::Multiplication}) {
    // Digit-pair mode 3 only provides valid settings for each operation before one choice is
    // changed.
    ClassSetSettings remainder = DigitPair(operation, 3);
    remainder.problemChoices.remainder = RemainderRule::Mixed;
    EXPECT_EQ(remainder.Validate(), SettingsFault{SettingsFault::Kind::RemainderNotDivision});
    ClassSetSettings checkLine = DigitPair(operation, 3);
    checkLine.problemChoices.checkLine = true;
    EXPECT_EQ(checkLine.Validate(), SettingsFault{SettingsFault::Kind::CheckLineNotDivision});
  }
}

}  // namespace
}  // namespace tavimo

/*
 * Turns a sheet's settings into drawn operand pairs. RangesOf picks each operand's range,
 * DrawOperandPair draws one pair per attempt, and PairPasses applies the operation, carry, type
 * and answer tests. DrawAcceptedProblem repeats attempts up to the budget and then falls back to
 * the exact draw. Only on success does it write the digit fields and ResultValue.
 */
#include "core/operand_rules.h"

#include <optional>
#include <string>

#include "core/answer_bounds.h"
#include "core/column_divisor.h"
#include "core/digit_pair.h"
#include "core/exact_draw.h"
#include "core/pair_rules.h"
#include "core/problem.h"
#include "core/problem_types.h"

namespace tavimo {

namespace {

// The operands of a given number of digits: 1 to 9, 10 to 99, and so on.
OperandRange RangeOfDigits(int digits) {
  // Three digits give bound 100 and count 900, which is the values 100 to 999.
  std::int32_t bound = 1;
  for (int i = 1; i < digits; ++i) bound *= 10;
  return {bound, 9 * bound};
}

int DigitValue(const std::u16string& digit) {
  // An empty field counts as 0; otherwise the value is the first character's distance from '0', so
  // "7" gives 7.
  return digit.empty() ? 0 : digit[0] - u'0';
}

// The operand as its digit fields spell it.
Long ValueOfDigitFields(const std::u16string& ones, const std::u16string& tens,
                        const std::u16string& hundreds, const std::u16string& thousands) {
  return DigitValue(ones) + 10 * DigitValue(tens) + 100 * DigitValue(hundreds) +
         1000 * DigitValue(thousands);
}

Long ValueOfA(const WorksheetState& s) {
  return ValueOfDigitFields(s.DigitA1, s.DigitA10, s.DigitA100, s.DigitA1000);
}

Long ValueOfB(const WorksheetState& s) {
  return ValueOfDigitFields(s.DigitB1, s.DigitB10, s.DigitB100, s.DigitB1000);
}

void SplitOne(Long operand, std::u16string& length, std::u16string& ones, std::u16string& tens,
              std::u16string& hundreds, std::u16string& thousands) {
  const std::string decimal = std::to_string(operand);
  const auto digit = [&](std::size_t fromEnd) -> std::u16string {
    // Places beyond the operand's length read "0": for 47, ones is "7", tens is "4", and hundreds
    // and thousands are "0".
    if (fromEnd > decimal.size()) return u"0";
    return std::u16string(1, static_cast<char16_t>(decimal[decimal.size() - fromEnd]));
  };
  // The length field holds the count of decimal characters as one digit character, so 47 gives
  // "2".
  length = std::u16string(1, static_cast<char16_t>(u'0' + decimal.size()));
  ones = digit(1);
  tens = digit(2);
  hundreds = digit(3);
  thousands = digit(4);
}

// The operation of a state the draw accepted (OpKind 1 to 4).
Operation OperationDrawn(const WorksheetState& s) {
  return OperationOfCode(s.OpKind).value_or(Operation::Division);
}

// One attempt of the loop that OpKind and CarryMode choose. The carry and borrow tests look at
// the places of the operands directly; the digit fields are written once, for the pair that
// passes, which leaves them as testing every pair through them would.
bool AttemptPasses(WorksheetState& s, RandomSource& random, const DrawRules& rules) {
  DrawOperandPair(s, random, rules);
  return PairPasses(OperationDrawn(s), CarryRuleOfCode(s.CarryMode), s.OperandA, s.OperandB, rules);
}

bool FillsDigitFields(const WorksheetState& s) {
  // Only additions and subtractions under a carry rule that limits carries get their digit fields
  // split.
  return (s.OpKind == kOpAdd || s.OpKind == kOpSubtract) &&
         LimitsCarries(CarryRuleOfCode(s.CarryMode));
}

// Only an operation the draw accepted (OpKind 1 to 4) has a result.
Long ResultOf(const WorksheetState& s) {
  return AnswerOf({OperationDrawn(s), s.OperandA, s.OperandB});
}

}  // namespace

bool MeetsRemainderRule(RemainderRule rule, Long a, Long b) {
  // For 7 ÷ 2 the division is not exact, so None fails while Every and Mixed pass because 2 < 7.
  // For 0 ÷ 5 the division is exact, so None and Mixed pass and Every fails.
  const bool exact = a % b == 0;
  switch (rule) {
    case RemainderRule::None:
      return exact;
    case RemainderRule::Every:
      return !exact && b < a;
    case RemainderRule::Mixed:
      return exact || b < a;
  }
  return exact;
}

namespace {

bool PassesOperationRules(Operation operation, CarryRule carry, Long a, Long b,
                          const DrawRules& rules) {
  switch (operation) {
    case Operation::Addition:
      return !LimitsCarries(carry) || MeetsCarryRule(carry, HasCarry(a, b));
    case Operation::Subtraction:
      // A negative difference fails before the borrow test looks at the places.
      if (a < b) return false;
      return !LimitsCarries(carry) || MeetsCarryRule(carry, HasBorrow(a, b));
    case Operation::Multiplication:
      return true;
    case Operation::Division:
      // A divisor of 0 is rejected here, before the remainder test divides by it.
      if (b == 0 || !MeetsRemainderRule(rules.remainder, a, b)) return false;
      return !rules.divisorAtMostThreeDigits || b <= kLargestColumnDivisor;
    case Operation::Either:
      // No problem is of either operation: the sheet's choice draws one of the two first.
      return false;
  }
  return false;
}

}  // namespace

bool PairPasses(Operation operation, CarryRule carry, Long a, Long b, const DrawRules& rules) {
  // The && stops at the first failure, so the type and answer tests never see a pair the operation
  // rules rejected, such as a division by 0.
  return PassesOperationRules(operation, carry, a, b, rules) &&
         IsOfAnyType({operation, a, b}, rules.types) &&
         AnswerWithin(rules.answer, {operation, a, b});
}

namespace {

OperandRanges RangesOfSettings(const WorksheetState& s) {
  if (const std::optional<DigitPair> pair = DigitPairOf(s.RangeMode)) {
    return {RangeOfDigits(pair->firstDigits), RangeOfDigits(pair->secondDigits)};
  }
  // Outside the digit-pair modes, both operands share the free range given by RangeMin and
  // RangeSpan.
  const OperandRange free{s.RangeMin, s.RangeSpan};
  return {free, free};
}

OperandRange RangeOfBounds(const NumberBounds& bounds) {
  // Inclusive bounds 5 and 12 give bound 5 and count 8.
  return {bounds.minimum, bounds.maximum - bounds.minimum + 1};
}

}  // namespace

OperandRanges RangesOf(const WorksheetState& s, const DrawRules& rules) {
  OperandRanges ranges = RangesOfSettings(s);
  // A number's own bounds replace only its operand's range; the other operand keeps the sheet's
  // range.
  if (rules.firstNumber) ranges.a = RangeOfBounds(*rules.firstNumber);
  if (rules.secondNumber) ranges.b = RangeOfBounds(*rules.secondNumber);
  return ranges;
}

void PickRandomOperation(WorksheetState& s, RandomSource& random) {
  random.Reseed();
  // The result is 1 + floor(2u): u = 0.3 gives 1, and u = 0.7 gives 2.
  s.OpKind = static_cast<Integer>(1 + static_cast<int>(2.0 * random.NextUniform()));
}

void DrawOperandPair(WorksheetState& s, RandomSource& random, const DrawRules& rules) {
  random.Reseed();
  const OperandRanges ranges = RangesOf(s, rules);
  s.OperandA = random.Draw(ranges.a.bound, ranges.a.count);
  s.OperandB = random.Draw(ranges.b.bound, ranges.b.count);
}

void SplitOperandDigits(WorksheetState& s) {
  SplitOne(s.OperandA, s.LenA, s.DigitA1, s.DigitA10, s.DigitA100, s.DigitA1000);
  SplitOne(s.OperandB, s.LenB, s.DigitB1, s.DigitB10, s.DigitB100, s.DigitB1000);
}

bool PassesCarryRule(const WorksheetState& s) {
  // Reads the digit fields, not OperandA and OperandB, so it tests the pair that
  // SplitOperandDigits last wrote.
  return MeetsCarryRule(CarryRuleOfCode(s.CarryMode), HasCarry(ValueOfA(s), ValueOfB(s)));
}

bool PassesBorrowRule(const WorksheetState& s) {
  return MeetsCarryRule(CarryRuleOfCode(s.CarryMode), HasBorrow(ValueOfA(s), ValueOfB(s)));
}

DrawResult DrawAcceptedProblem(WorksheetState& s, RandomSource& random, const DrawRules& rules) {
  if (!IsKnownOperation(s.OpKind)) return DrawResult::NoOperation;
  // Saved so that a run of failed attempts can be undone before the exact draw.
  const CurrentProblem before = SaveCurrentProblem(s);
  bool accepted = false;
  for (std::int64_t attempt = 0; attempt < rules.attemptBudget && !accepted; ++attempt) {
    accepted = AttemptPasses(s, random, rules);
  }
  if (accepted) {
    if (FillsDigitFields(s)) SplitOperandDigits(s);
  } else {
    // Rare or impossible pairs: look at the passing pairs themselves instead of trying more.
    RestoreCurrentProblem(s, before);
    if (!DrawPassingPairExactly(s, random, rules)) return DrawResult::NoPairFound;
  }
  s.ResultValue = ResultOf(s);
  return DrawResult::Accepted;
}

void AcceptPair(WorksheetState& s, Long a, Long b) {
  s.OperandA = a;
  s.OperandB = b;
  // Splits the digits under the same condition as the drawing path, so the fields match what
  // DrawAcceptedProblem would leave for this pair.
  if (FillsDigitFields(s)) SplitOperandDigits(s);
  s.ResultValue = ResultOf(s);
}

}  // namespace tavimo

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/carry_rule.h"
#include "core/operation.h"
#include "core/problem_choices.h"
#include "core/random_source.h"
#include "core/worksheet_state.h"

namespace tavimo {

// Lower bound and count of the values one operand is drawn from.
struct OperandRange {
  std::int32_t bound;
  std::int32_t count;
};

struct OperandRanges {
  OperandRange a;
  OperandRange b;
};

struct DrawRules;

// The ranges of both operands: each number's own range where the rules give one, else the state's
// range mode (digit-count pairs, or the free range).
OperandRanges RangesOf(const WorksheetState& state, const DrawRules& rules);

// Sets OpKind to addition or subtraction, each with chance one half.
void PickRandomOperation(WorksheetState& state, RandomSource& random);

// One attempt: reseed, then OperandA, then OperandB, each uniform over its range.
void DrawOperandPair(WorksheetState& state, RandomSource& random, const DrawRules& rules);

// LenA, LenB and the eight digit fields from the two operands.
void SplitOperandDigits(WorksheetState& state);

// The carry test of the state's rule "無し" or "有り（1カ所以上）" on the digit fields.
bool PassesCarryRule(const WorksheetState& state);

// The borrow test of "無し" or "有り（1カ所以上）" on the digit fields.
bool PassesBorrowRule(const WorksheetState& state);

// What the draw may add to the rules of the operation.
struct DrawRules {
  // Column sheets put the divisor left of the bracket, where only three digits fit.
  bool divisorAtMostThreeDigits = false;
  // Random attempts before the draw looks at the passing pairs directly, so that a press answers
  // at once even when only a few pairs pass or none does.
  std::int64_t attemptBudget = 4096;
  // What a division may leave. With a remainder the divisor is smaller than the dividend; only an
  // exact 0 ÷ n has a larger one, as every sheet without remainders has drawn it.
  RemainderRule remainder = RemainderRule::None;
  // The problem types a pair must be of one of; empty, every pair.
  std::vector<ProblemType> types{};
  // Each number's own range, in place of the sheet's; none, the sheet's.
  std::optional<NumberBounds> firstNumber{};
  std::optional<NumberBounds> secondNumber{};
  // The answer's range (a division's quotient); none, any answer.
  std::optional<NumberBounds> answer{};
};

// Whether a division of a by b (b > 0) passes the remainder rule.
bool MeetsRemainderRule(RemainderRule rule, Long a, Long b);

// Whether a pair passes the tests of a problem's operation (never Either), the carry rule, the
// problem types and the answer's range, in the order the drawing loop applies them (a subtraction's
// operands first, a divisor of 0 never divides). Operands lie within 0 to 9999.
bool PairPasses(Operation operation, CarryRule carry, Long a, Long b, const DrawRules& rules);

enum class DrawResult {
  Accepted,     // a pair passed; ResultValue is set
  NoOperation,  // nothing applied yet (OpKind not 1 to 4); nothing was drawn
  NoPairFound,  // no pair passes at all; the problem fields are as they were before the call
};

// Repeats attempts until a pair passes the rules of OpKind and CarryMode, then sets ResultValue.
// When the attempts run out, the pair is chosen among the passing pairs directly.
DrawResult DrawAcceptedProblem(WorksheetState& state, RandomSource& random,
                               const DrawRules& rules = {});

// Makes a pair that passes the rules of OpKind and CarryMode the drawn problem, chosen by a caller
// among the passing pairs: the operands, the digit fields and ResultValue as DrawAcceptedProblem
// leaves them for that pair.
void AcceptPair(WorksheetState& state, Long a, Long b);

}  // namespace tavimo

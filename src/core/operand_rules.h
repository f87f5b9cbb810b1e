#pragma once

#include <cstdint>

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

// The ranges of both operands under the state's range mode (digit-count pairs, or the free range).
OperandRanges RangesOf(const WorksheetState& state);

// Sets OpKind to addition or subtraction, each with chance one half.
void PickRandomOperation(WorksheetState& state, RandomSource& random);

// One attempt: reseed, then OperandA, then OperandB, each uniform over its range.
void DrawOperandPair(WorksheetState& state, RandomSource& random);

// LenA, LenB and the eight digit fields from the two operands.
void SplitOperandDigits(WorksheetState& state);

// The carry test of CarryMode 2 ("無し") or 3 ("有り（1カ所以上）") on the digit fields.
bool PassesCarryRule(const WorksheetState& state);

// The borrow test of CarryMode 2 or 3 on the digit fields.
bool PassesBorrowRule(const WorksheetState& state);

// What the draw may add to the rules of the operation.
struct DrawRules {
  // Column sheets put the divisor left of the bracket, where only three digits fit.
  bool divisorAtMostThreeDigits = false;
  // Random attempts before the draw looks at the passing pairs directly, so that a press answers
  // at once even when only a few pairs pass or none does.
  std::int64_t attemptBudget = 4096;
};

// Whether a pair passes the tests of the operation and the carry rule, in the order the drawing
// loop applies them (a subtraction's operands first, a divisor of 0 never divides). Operands lie
// within 0 to 9999.
bool PairPasses(Integer opKind, Integer carryMode, Long a, Long b, const DrawRules& rules);

enum class DrawResult {
  Accepted,     // a pair passed; ResultValue is set
  NoOperation,  // nothing applied yet (OpKind not 1 to 4); nothing was drawn
  NoPairFound,  // no pair passes at all; the problem fields are as they were before the call
};

// Repeats attempts until a pair passes the rules of OpKind and CarryMode, then sets ResultValue.
// When the attempts run out, the pair is chosen among the passing pairs directly.
DrawResult DrawAcceptedProblem(WorksheetState& state, RandomSource& random,
                               const DrawRules& rules = {});

}  // namespace tavimo

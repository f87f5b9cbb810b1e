#pragma once

#include <cstdint>
#include <functional>

#include "core/operand_rules.h"
#include "core/problem.h"
#include "core/random_source.h"
#include "core/worksheet_state.h"

namespace tavimo {

// Some settings let only a handful of pairs pass, or none; drawing and testing pairs would then
// take seconds or forever. These look at the passing pairs directly, per first operand and digit
// by digit, without testing every pair.

// How many pairs pass the rules of the state's operation, carry rule and ranges.
std::int64_t CountPassingPairs(const WorksheetState& state, const DrawRules& rules);

// Whether any pair passes.
bool AnyPairPasses(const WorksheetState& state, const DrawRules& rules);

// Whether a press can make any problem: for "足し引き（ランダム）" either operation will do.
bool AnyProblemFits(const WorksheetState& state, const DrawRules& rules);

// Whether a press can make any problem that is also wanted; stops at the first.
bool AnyProblemFits(const WorksheetState& state, const DrawRules& rules,
                    const std::function<bool(const Problem&)>& wanted);

// Sets OperandA and OperandB to a pair chosen uniformly among all passing pairs, which is what
// repeated attempts converge to, and fills the digit fields where the carry and borrow tests
// would. False, with nothing changed, when no pair passes.
bool DrawPassingPairExactly(WorksheetState& state, RandomSource& random, const DrawRules& rules);

// Calls visit(a, b) once for every passing pair, in a fixed order, for callers that keep a small
// set of pairs by themselves. Costs about the number of passing pairs, not the size of the ranges.
void ForEachPassingPair(const WorksheetState& state, const DrawRules& rules,
                        const std::function<void(Long a, Long b)>& visit);

// Whether some passing pair is also wanted; stops at the first, so that a question most pairs
// answer costs little even where counting would test every pair.
bool AnyPassingPair(const WorksheetState& state, const DrawRules& rules,
                    const std::function<bool(Long a, Long b)>& wanted);

}  // namespace tavimo

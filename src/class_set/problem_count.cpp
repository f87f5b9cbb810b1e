/*
 * Counts the different problems one operation's drawing state and rules allow without listing
 * them. CountPassingPairs gives the passing ordered pairs, the trivial ones are taken away by
 * walking only the trivial operands, and for a symmetric operation over one range the pairs are
 * folded into problems through ProblemCount::Distinct. CountAvailableProblems sums this over each
 * operation the settings draw.
 */
#include "class_set/problem_count.h"

#include <algorithm>

#include "class_set/drawing_state.h"
#include "core/exact_draw.h"
#include "core/problem_key.h"
#include "core/trivial_problems.h"

namespace tavimo {

namespace {

struct Operands {
  Long low, high;
  bool Holds(Long value) const { return value >= low && value <= high; }
};

// The drawing state's operation, which is always one of the four.
Operation OperationDrawn(const WorksheetState& s) {
  return OperationOfCode(s.OpKind).value_or(Operation::Division);
}

Operands OperandsOf(OperandRange range) {
  // Clamps the count values from bound into 0 to 9999: bound 95 with count 10 gives 95 to 104.
  return {std::max<Long>(range.bound, 0), std::min<Long>(range.bound + range.count - 1, 9999)};
}

// The passing pairs with a trivial operand: those with a trivial first operand, those with a
// trivial second one, less those counted twice.
std::int64_t CountTrivialPairs(const WorksheetState& s, const DrawRules& rules, Operands a,
                               Operands b) {
  const auto passes = [&](Long x, Long y) {
    return PairPasses(OperationDrawn(s), CarryRuleOfCode(s.CarryMode), x, y, rules);
  };
  const TrivialOperands trivial = TrivialOperandsOf(OperationDrawn(s));
  std::int64_t count = 0;
  for (Long first : trivial.first) {
    if (!a.Holds(first)) continue;
    for (Long second = b.low; second <= b.high; ++second) count += passes(first, second);
  }
  for (Long second : trivial.second) {
    if (!b.Holds(second)) continue;
    for (Long first = a.low; first <= a.high; ++first) count += passes(first, second);
    // A pair with both operands trivial was added in each loop, so it is taken back once here.
    for (Long first : trivial.first) count -= a.Holds(first) && passes(first, second);
  }
  return count;
}

std::int64_t CountEqualPairs(const WorksheetState& s, const DrawRules& rules, Operands range,
                             bool withoutTrivial) {
  std::int64_t count = 0;
  for (Long value = range.low; value <= range.high; ++value) {
    // Equal pairs leave out the trivial ones too, to match the orderedPairs that Distinct folds
    // them with.
    if (withoutTrivial && IsTrivialProblem({OperationDrawn(s), value, value})) continue;
    count += PairPasses(OperationDrawn(s), CarryRuleOfCode(s.CarryMode), value, value, rules);
  }
  return count;
}

// The passing pairs a < b whose mirror passes too, found among the passing pairs.
std::int64_t CountMirroredPairs(const WorksheetState& s, const DrawRules& rules,
                                bool withoutTrivial) {
  std::int64_t count = 0;
  ForEachPassingPair(s, rules, [&](Long a, Long b) {
    // Each mirrored pair counts once, from its smaller first operand, and only when both orders
    // are allowed.
    count += a < b && PairAllowed(s, rules, withoutTrivial, a, b) &&
             PairAllowed(s, rules, withoutTrivial, b, a);
  });
  return count;
}

}  // namespace

bool PairAllowed(const WorksheetState& s, const DrawRules& rules, bool withoutTrivial, Long a,
                 Long b) {
  if (withoutTrivial && IsTrivialProblem({OperationDrawn(s), a, b})) return false;
  return PairPasses(OperationDrawn(s), CarryRuleOfCode(s.CarryMode), a, b, rules);
}

bool OrderMattersIn(const WorksheetState& s, const DrawRules& rules) {
  if (!IsSymmetricOperation(OperationDrawn(s))) return false;
  return std::any_of(rules.types.begin(), rules.types.end(), [&](ProblemType type) {
    return OrderMatters(type) && OperationOfType(type) == OperationDrawn(s);
  });
}

ProblemCount CountProblems(const WorksheetState& s, const DrawRules& rules, bool withoutTrivial) {
  const OperandRanges ranges = RangesOf(s, rules);
  const Operands a = OperandsOf(ranges.a);
  const Operands b = OperandsOf(ranges.b);
  ProblemCount count;
  count.orderedPairs = CountPassingPairs(s, rules);
  // With no passing pair the other counts stay 0 and Distinct gives 0.
  if (count.orderedPairs == 0) return count;
  if (withoutTrivial) count.orderedPairs -= CountTrivialPairs(s, rules, a, b);
  // Symmetric only when the operation commutes and both operands share one range, so 3 × 5 and 5 ×
  // 3 are one problem.
  count.symmetric = IsSymmetricOperation(OperationDrawn(s)) && ranges.a.bound == ranges.b.bound &&
                    ranges.a.count == ranges.b.count;
  if (count.symmetric) count.equalPairs = CountEqualPairs(s, rules, a, withoutTrivial);
  count.orderMatters = count.symmetric && OrderMattersIn(s, rules);
  if (count.orderMatters) count.mirroredPairs = CountMirroredPairs(s, rules, withoutTrivial);
  return count;
}

std::int64_t CountAvailableProblems(const ClassSetSettings& settings, const SetChoices& choices) {
  const DrawRules rules = DrawRulesOf(settings);
  std::int64_t count = 0;
  // Sums the distinct counts of one or both operations, each from its own drawing state under the
  // same rules.
  for (Operation operation : ProblemOperationsOf(settings.operation)) {
    count += CountProblems(DrawingStateOf(settings, operation), rules, choices.noTrivialProblems)
                 .Distinct();
  }
  return count;
}

}  // namespace tavimo

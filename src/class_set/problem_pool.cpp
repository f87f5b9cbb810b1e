#include "class_set/problem_pool.h"

#include <algorithm>
#include <utility>

#include "core/exact_draw.h"
#include "core/trivial_problems.h"

namespace tavimo {

namespace {

std::int32_t IndexBelow(RandomSource& random, std::size_t size) {
  return random.Draw(0, static_cast<std::int32_t>(size));
}

bool HoldsKey(const SheetKeys& keys, ProblemKey key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

ProblemPool::ProblemPool(const ClassSetSettings& settings, Operation operation, bool withoutTrivial)
    : operation_(operation),
      drawing_(DrawingStateOf(settings, operation)),
      rules_(DrawRulesOf(settings)),
      withoutTrivial_(withoutTrivial),
      count_(CountProblems(drawing_, rules_, withoutTrivial)),
      listed_(count_.Distinct() <= kListedLimit) {
  if (listed_) {
    ListAllowedPairs();
  } else if (count_.symmetric && !count_.orderMatters) {
    const OperandRange range = RangesOf(drawing_, rules_).a;
    for (Long value = range.bound; value < range.bound + range.count; ++value) {
      if (IsAllowed(value, value) &&
          PairPasses(operation_, CarryRuleOfCode(drawing_.CarryMode), value, value, rules_)) {
        equalValues_.push_back(value);
      }
    }
  }
}

void ProblemPool::ListAllowedPairs() {
  ForEachPassingPair(drawing_, rules_, [this](Long a, Long b) {
    if (!IsAllowed(a, b)) return;
    if (count_.orderMatters) {
      // Each problem once: as a ≤ b when that order passes, else in the only order that does.
      const bool mirrorPasses = BothOrdersPass(a, b);
      if (b < a && mirrorPasses) return;
      remaining_.push_back({a, b, mirrorPasses});
      return;
    }
    // A symmetric pool meets each problem but a op a twice; it keeps the pair with a ≤ b.
    if (count_.symmetric && b < a) return;
    remaining_.push_back({a, b});
  });
}

bool ProblemPool::BothOrdersPass(Long a, Long b) const {
  return PairAllowed(drawing_, rules_, withoutTrivial_, a, b) &&
         PairAllowed(drawing_, rules_, withoutTrivial_, b, a);
}

bool ProblemPool::IsAllowed(Long a, Long b) const {
  return !withoutTrivial_ || !IsTrivialProblem({operation_, a, b});
}

bool ProblemPool::IsUsed(ProblemKey key, const SheetKeys& onSheet) const {
  return usedInRound_.contains(key) || HoldsKey(onSheet, key);
}

bool ProblemPool::HasProblemLeft(const SheetKeys& onSheet) const {
  std::int64_t left = Size() - static_cast<std::int64_t>(usedInRound_.size());
  for (ProblemKey key : onSheet) {
    if (OperationOfKey(key) == operation_ && !usedInRound_.contains(key)) --left;
  }
  return left > 0;
}

Problem ProblemPool::Draw(RandomSource& random, const SheetKeys& onSheet, bool useUp) {
  const Pair pair = listed_ ? DrawListed(random, onSheet, useUp) : DrawLikeAPress(random, onSheet);
  if (useUp) usedInRound_.insert(KeyOf(ProblemOf(pair)));
  return ProblemOf(pair);
}

void ProblemPool::StartNewRound() {
  if (listed_ && !usedInRound_.empty()) {
    remaining_.clear();
    ListAllowedPairs();
  }
  usedInRound_.clear();
}

ProblemPool::Pair ProblemPool::DrawListed(RandomSource& random, const SheetKeys& onSheet,
                                          bool useUp) {
  for (;;) {
    random.Reseed();
    const auto index = static_cast<std::size_t>(IndexBelow(random, remaining_.size()));
    Pair pair = remaining_[index];
    if (HoldsKey(onSheet, KeyOf(ProblemOf(pair)))) continue;
    if (useUp) {
      remaining_[index] = remaining_.back();
      remaining_.pop_back();
    }
    // The list holds a ≤ b only; printed, either order is as likely as a press makes it.
    if (count_.symmetric && pair.eitherOrder && IndexBelow(random, 2) == 1) {
      std::swap(pair.a, pair.b);
    }
    return pair;
  }
}

ProblemPool::Pair ProblemPool::DrawLikeAPress(RandomSource& random, const SheetKeys& onSheet) {
  for (;;) {
    const Pair pair = DrawAllowedPair(random);
    if (!IsUsed(KeyOf(ProblemOf(pair)), onSheet)) return pair;
  }
}

// A press draws the pair (a, b) uniformly, so a symmetric problem a op b with a ≠ b comes twice
// as often as a op a. Choosing an a op a directly, as often as those pairs would be drawn again,
// gives every problem the same chance.
ProblemPool::Pair ProblemPool::DrawAllowedPair(RandomSource& random) {
  if (!equalValues_.empty()) {
    random.Reseed();
    const auto weight = static_cast<std::int32_t>(count_.orderedPairs + count_.equalPairs);
    if (random.Draw(0, weight) < count_.equalPairs) {
      const Long value =
          equalValues_[static_cast<std::size_t>(IndexBelow(random, equalValues_.size()))];
      return {value, value};
    }
  }
  for (;;) {
    DrawAcceptedProblem(drawing_, random, rules_);
    const Long a = drawing_.OperandA, b = drawing_.OperandB;
    if (!IsAllowed(a, b)) continue;
    // A problem that passes in both orders is drawn as two pairs, one passing in one order as
    // one: keeping half of the former gives every problem the same chance.
    if (count_.orderMatters && a != b && BothOrdersPass(a, b) && IndexBelow(random, 2) == 1) {
      continue;
    }
    return {a, b};
  }
}

}  // namespace tavimo

#include "core/sheet_draw.h"

#include <cstdint>
#include <vector>

#include "core/exact_draw.h"
#include "core/trivial_problems.h"

namespace tavimo {

namespace {

// How often a press draws again when the sheet avoids its pair: with a few problems avoided
// among many allowed, the second draw nearly always passes. A draw of rare pairs costs thousands
// of attempts, so only a few, before the allowed pairs are counted and listed.
constexpr int kRedraws = 8;

// Passing pairs up to this many are listed when the redraws found no allowed pair. A sheet
// avoids at most 15 problems (30 pairs) and the trivial pairs, which lie on at most four lines of
// 10,000 pairs; with more passing pairs than this, more than two in three are allowed, and
// redrawing finds one at once.
constexpr std::int64_t kListedLimit = std::int64_t{1} << 17;

// Redraws when more pairs pass than are listed: at two in three allowed, never all used.
constexpr int kManyRedraws = 4096;

struct Pair {
  Long a, b;
};

// One of the allowed pairs, each as likely; or why there is none. Costs a listing of the passing
// pairs.
SheetDraw PickAmongAllowed(WorksheetState& s, RandomSource& random, const DrawRules& rules,
                           const SheetAvoids& avoids) {
  const Operation operation = OperationOfCode(s.OpKind).value_or(Operation::Division);
  std::vector<Pair> allowed;
  bool anyOnlyOnSheet = false;
  ForEachPassingPair(s, rules, [&](Long a, Long b) {
    const Problem problem{operation, a, b};
    if (avoids.Allows(problem)) {
      allowed.push_back({a, b});
    } else if (!avoids.trivialProblems || !IsTrivialProblem(problem)) {
      anyOnlyOnSheet = true;
    }
  });
  if (allowed.empty()) return anyOnlyOnSheet ? SheetDraw::AllOnSheet : SheetDraw::NoPairFound;
  random.Reseed();
  const Pair pick =
      allowed[static_cast<std::size_t>(random.Draw(0, static_cast<std::int32_t>(allowed.size())))];
  AcceptPair(s, pick.a, pick.b);
  return SheetDraw::Accepted;
}

// Redraws as a press does until a pair is allowed. False when the redraws run out.
bool RedrawUntilAllowed(WorksheetState& s, RandomSource& random, const DrawRules& rules,
                        const SheetAvoids& avoids, int redraws) {
  for (int redraw = 0; redraw < redraws; ++redraw) {
    if (DrawAcceptedProblem(s, random, rules) != DrawResult::Accepted) return false;
    if (avoids.Allows(DrawnProblem(s))) return true;
  }
  return false;
}

SheetDraw SheetDrawOf(DrawResult drawn) {
  switch (drawn) {
    case DrawResult::Accepted:
      return SheetDraw::Accepted;
    case DrawResult::NoOperation:
      return SheetDraw::NoOperation;
    case DrawResult::NoPairFound:
      return SheetDraw::NoPairFound;
  }
  return SheetDraw::NoPairFound;
}

}  // namespace

bool SheetAvoids::Allows(const Problem& problem) const {
  if (trivialProblems && IsTrivialProblem(problem)) return false;
  return repeatsOf == nullptr || !repeatsOf->Holds(problem);
}

SheetAvoids AvoidsOf(const ProblemChoices& choices, const SheetProblemRecord& onSheet) {
  return {.trivialProblems = choices.noTrivialProblems,
          .repeatsOf = choices.noRepeatOnSheet ? &onSheet : nullptr};
}

Problem DrawnProblem(const WorksheetState& s) {
  return {OperationOfCode(s.OpKind).value_or(Operation::Division), s.OperandA, s.OperandB};
}

SheetDraw DrawSheetProblem(WorksheetState& s, RandomSource& random, const DrawRules& rules,
                           const SheetAvoids& avoids) {
  if (avoids.Nothing()) return SheetDrawOf(DrawAcceptedProblem(s, random, rules));
  if (!IsKnownOperation(s.OpKind)) return SheetDraw::NoOperation;
  const CurrentProblem before = SaveCurrentProblem(s);
  if (RedrawUntilAllowed(s, random, rules, avoids, kRedraws)) return SheetDraw::Accepted;
  // Allowed pairs are rare, or there are none: count, and list them when they can be few.
  RestoreCurrentProblem(s, before);
  const std::int64_t passing = CountPassingPairs(s, rules);
  if (passing == 0) return SheetDraw::NoPairFound;
  if (passing > kListedLimit && RedrawUntilAllowed(s, random, rules, avoids, kManyRedraws)) {
    return SheetDraw::Accepted;
  }
  RestoreCurrentProblem(s, before);
  const SheetDraw picked = PickAmongAllowed(s, random, rules, avoids);
  if (picked != SheetDraw::Accepted) RestoreCurrentProblem(s, before);
  return picked;
}

bool AnyAllowedProblem(const WorksheetState& state, const DrawRules& rules, bool withoutTrivial) {
  if (!withoutTrivial) return AnyProblemFits(state, rules);
  return AnyProblemFits(state, rules, [](const Problem& p) { return !IsTrivialProblem(p); });
}

}  // namespace tavimo

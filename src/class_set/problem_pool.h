#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "class_set/class_set_settings.h"
#include "class_set/drawing_state.h"
#include "class_set/problem_count.h"
#include "core/operand_rules.h"
#include "core/problem_key.h"
#include "core/random_source.h"

namespace tavimo {

// The problems of the sheet being drawn, in its current round: a sheet holds every problem once
// before it holds any twice.
using SheetKeys = std::vector<ProblemKey>;

// The problems of one operation that a set draws from, and those the current round of the set
// has used up. Each draw is uniform among the problems still allowed. A small pool is listed and
// drawn without replacement; a large one is drawn as a press of "次へ" draws, and the few
// problems already used are drawn again.
class ProblemPool {
 public:
  // Pools up to this size are listed. Larger ones outnumber twice the most problems a set can
  // use, so redrawing the used ones costs at most a draw or two more per problem.
  static constexpr std::int64_t kListedLimit = 1 << 15;

  ProblemPool(const ClassSetSettings& settings, Operation operation, bool withoutTrivial);

  Operation ProblemOperation() const { return operation_; }
  std::int64_t Size() const { return count_.Distinct(); }
  bool IsListed() const { return listed_; }

  // Whether a problem is left that the round has not used and the sheet does not hold.
  bool HasProblemLeft(const SheetKeys& onSheet) const;

  // One of those, each equally likely; with useUp, it stays out for the rest of the round. Call
  // only when HasProblemLeft.
  Problem Draw(RandomSource& random, const SheetKeys& onSheet, bool useUp);

  // Every problem is allowed again.
  void StartNewRound();

 private:
  struct Pair {
    Long a, b;
    // Printed in either order; else only as listed, the one order that passes.
    bool eitherOrder = true;
  };

  void ListAllowedPairs();
  Pair DrawListed(RandomSource& random, const SheetKeys& onSheet, bool useUp);
  Pair DrawLikeAPress(RandomSource& random, const SheetKeys& onSheet);
  Pair DrawAllowedPair(RandomSource& random);
  bool IsAllowed(Long a, Long b) const;
  bool BothOrdersPass(Long a, Long b) const;
  bool IsUsed(ProblemKey key, const SheetKeys& onSheet) const;

  Problem ProblemOf(Pair pair) const { return {operation_, pair.a, pair.b}; }

  Operation operation_;
  WorksheetState drawing_;
  DrawRules rules_;
  bool withoutTrivial_;
  ProblemCount count_;
  bool listed_;
  std::vector<Pair> remaining_;    // listed pools: the pairs the round has not used up
  std::vector<Long> equalValues_;  // large symmetric pools: the allowed a of a op a
  std::unordered_set<ProblemKey> usedInRound_;
};

}  // namespace tavimo

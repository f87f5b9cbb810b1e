#pragma once

#include <cstdint>

#include "class_set/class_set_settings.h"
#include "core/operand_rules.h"
#include "core/worksheet_state.h"

namespace tavimo {

// How many different problems one operation of the settings allows, counted and never listed:
// free ranges reach 10^8 pairs.
struct ProblemCount {
  std::int64_t orderedPairs = 0;  // passing pairs (a, b), without the trivial ones when asked
  std::int64_t equalPairs = 0;    // those of them with a == b, counted when symmetric
  // Both operands come from one range and a op b is b op a: each problem but a op a is drawn as
  // two pairs.
  bool symmetric = false;
  // A symmetric problem whose two orders need not both pass (a type such as a multiplier with a
  // 0): it is one problem, drawn in an order that passes, and the pairs that pass in both orders
  // are counted to tell how many problems there are.
  bool orderMatters = false;
  std::int64_t mirroredPairs = 0;  // passing pairs a < b whose b op a passes too

  std::int64_t Distinct() const {
    if (!symmetric) return orderedPairs;
    if (orderMatters) return orderedPairs - mirroredPairs;
    return (orderedPairs + equalPairs) / 2;
  }
};

// Whether the pair passes the rules and, when asked, is no trivial problem.
bool PairAllowed(const WorksheetState& drawing, const DrawRules& rules, bool withoutTrivial, Long a,
                 Long b);

// Whether the rules hold a pair of a symmetric operation to one of its orders only.
bool OrderMattersIn(const WorksheetState& drawing, const DrawRules& rules);

ProblemCount CountProblems(const WorksheetState& drawing, const DrawRules& rules,
                           bool withoutTrivial);

// Every different problem the settings and choices allow, both operations of
// "足し引き（ランダム）" together. The settings are valid.
std::int64_t CountAvailableProblems(const ClassSetSettings& settings, const SetChoices& choices);

}  // namespace tavimo

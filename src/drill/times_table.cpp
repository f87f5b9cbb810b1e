/*
 * Builds times-table sheets from one endless stream of facts, cut into sheets by place. The stream
 * is a run of cycles, each made by Cycle from the chosen 段 in rounds that repeat the weighted
 * facts, in the order asked. TimesTableSheet finds the slice of the stream that belongs to a place
 * and remakes each cycle it touches from the seed and the cycle's number, so any sheet can be made
 * without the sheets before it. Valid, FactsOf, WeightOf and ProblemsOnSheet give the rules,
 * facts, weights and sheet length that this cutting relies on.
 */
#include "drill/times_table.h"

#include <algorithm>
#include <stdexcept>

#include "drill/drill_random.h"

namespace tavimo {

namespace {

// Facts that WeightOf gives one more weight, found with Problem's equality.
constexpr Problem kMissedMost[] = {{Operation::Multiplication, 4, 9},
                                   {Operation::Multiplication, 6, 7},
                                   {Operation::Multiplication, 7, 4},
                                   {Operation::Multiplication, 8, 7}};

// a is the 段 of a fact, as FactsOf sets it.
bool InWeakDan(const Problem& fact) {
  return fact.a >= 6 && fact.a <= 8;
}

// Returns a reordered copy; Shuffled draws from the random source it is given, which Cycle shares
// across its three rounds.
std::vector<Problem> InOrder(std::vector<Problem> facts, FactOrder order, RandomSource& random) {
  switch (order) {
    case FactOrder::Up:
      break;
    case FactOrder::Down:
      // Each 段 backwards, the 段 still from the smallest.
      std::stable_sort(facts.begin(), facts.end(), [](const Problem& x, const Problem& y) {
        // Example: the 2 and 3 の段 come as 2×9 .. 2×1, then 3×9 .. 3×1.
        return x.a != y.a ? x.a < y.a : x.b > y.b;
      });
      break;
    case FactOrder::Shuffled:
      Shuffle(facts, random);
      break;
  }
  return facts;
}

// Cycle number (0 ..) of the stream: rounds of weight 1, 2 and 3, each in the order asked; a
// shuffled cycle draws from a stream of its own, so that any cycle is made without the others.
std::vector<Problem> Cycle(const TimesTableRules& rules, std::uint64_t seed, std::uint64_t cycle) {
  // The stream depends only on seed and cycle, so the same cycle is always made again alike.
  DrillRandom random(seed, cycle);
  const std::vector<Problem> facts = FactsOf(rules.dan);
  std::vector<Problem> made;
  // Round r keeps the facts of weight r or more. Example: the 6 の段 with weakFacts gives all nine
  // facts in round 1, all nine again in round 2 (each has weight 2), and only 6×7 in round 3, so
  // 19 facts in a cycle.
  for (int round = 1; round <= 3; ++round) {
    std::vector<Problem> heavy;
    for (const Problem& fact : facts) {
      if (WeightOf(fact, rules.weakFacts) >= round) heavy.push_back(fact);
    }
    const std::vector<Problem> ordered = InOrder(heavy, rules.order, random.Source());
    made.insert(made.end(), ordered.begin(), ordered.end());
  }
  return made;
}

}  // namespace

bool Valid(const TimesTableRules& rules) {
  // There must be at least one 段, with no bits beyond the 9 の段.
  if (rules.dan == 0 || (rules.dan & ~kAllDan) != 0) return false;
  return !(rules.weakFacts && rules.length == TimesTableLength::AllFacts);
}

std::vector<Problem> FactsOf(std::uint16_t dan) {
  std::vector<Problem> facts;
  for (int d = 1; d <= 9; ++d) {
    if ((dan & DanBit(d)) == 0) continue;
    for (Long b = 1; b <= 9; ++b) facts.push_back({Operation::Multiplication, d, b});
  }
  return facts;
}

int WeightOf(const Problem& fact, bool weakFacts) {
  if (!weakFacts) return 1;
  const bool named =
      std::find(std::begin(kMissedMost), std::end(kMissedMost), fact) != std::end(kMissedMost);
  // Example: 4×9 is named but not of a weak 段, so it weighs 2; 7×4 is both, so it weighs 3.
  return 1 + (InWeakDan(fact) ? 1 : 0) + (named ? 1 : 0);
}

int ProblemsOnSheet(const TimesTableRules& rules) {
  switch (rules.length) {
    case TimesTableLength::Fifteen:
      return 15;
    case TimesTableLength::Twelve:
      return 12;
    case TimesTableLength::AllFacts:
      return static_cast<int>(FactsOf(rules.dan).size());
  }
  // Reached only by a value outside the enum.
  return 15;
}

std::vector<Problem> TimesTableSheet(const TimesTableRules& rules, std::uint64_t seed, int place) {
  if (!Valid(rules) || place < 1)
    throw std::invalid_argument("no times-table sheet of these rules");
  // Positions in the stream stay small (a thousand sheets of 81), within a 32-bit size_t.
  const auto count = static_cast<std::size_t>(ProblemsOnSheet(rules));
  // Cycle 0 is made only for its length. Each cycle has the same length, because the order only
  // permutes facts; Valid ensures at least nine facts, so the length is never zero.
  const std::size_t cycleLength = Cycle(rules, seed, 0).size();
  // Example: the 1 の段 alone, Fifteen, no weights, gives cycles of 9; place 2 starts at 15 and
  // takes 6..8 of cycle 1, all of cycle 2, and 0..2 of cycle 3.
  const std::size_t first = (static_cast<std::size_t>(place) - 1) * count;
  std::vector<Problem> sheet;
  std::size_t cycle = first / cycleLength;
  std::vector<Problem> facts = Cycle(rules, seed, cycle);
  for (std::size_t at = first; at < first + count; ++at) {
    // A new cycle is made each time a position crosses into it.
    if (at / cycleLength != cycle) facts = Cycle(rules, seed, cycle = at / cycleLength);
    sheet.push_back(facts[at % cycleLength]);
  }
  return sheet;
}

}  // namespace tavimo

/*
 * Checks TimesTableSheet, which deals the facts of the chosen 段 onto each sheet of a set by seed
 * and place. It covers fact order up, down or shuffled, and that every fact comes once before any
 * repeats, across sheets as well. It also covers sheet lengths, the extra weight of weak facts and
 * which rules Valid accepts. Facts are compared as (a, b) pairs, with a being the 段.
 */
#include "drill/times_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace tavimo {
namespace {

using Fact = std::pair<Long, Long>;

// Joins sheets 1 to sheets in place order, so the facts run as one sequence across the set. Every
// problem must be a multiplication.
std::vector<Fact> FactsOfSheets(const TimesTableRules& rules, std::uint64_t seed, int sheets) {
  std::vector<Fact> facts;
  for (int place = 1; place <= sheets; ++place) {
    for (const Problem& p : TimesTableSheet(rules, seed, place)) {
      EXPECT_EQ(p.operation, Operation::Multiplication);
      facts.push_back({p.a, p.b});
    }
  }
  return facts;
}

// Builds a 段 mask by OR-ing DanBit of each listed 段.
std::uint16_t Dan(std::initializer_list<int> dan) {
  std::uint16_t mask = 0;
  for (int d : dan) mask |= DanBit(d);
  return mask;
}

TEST(TimesTable, OrderOfTheFacts) {
  // Only the start of sheet 1 is compared. Up runs 1 to 9 within each 段 and Down runs 9 to 1, and
  // both take the 段 in ascending order, e.g. 2 then 7.
  const struct {
    const char* name;
    TimesTableRules rules;
    std::vector<Fact> first;
  } cases[] = {
      {"nominal: up, one 段", {Dan({6}), FactOrder::Up}, {{6, 1}, {6, 2}, {6, 3}, {6, 4}}},
      {"nominal: down, one 段", {Dan({6}), FactOrder::Down}, {{6, 9}, {6, 8}, {6, 7}, {6, 6}}},
      {"nominal: up runs on to the next 段",
       {Dan({2, 7}), FactOrder::Up},
       {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}, {7, 1}}},
      {"nominal: down, each 段 backwards",
       {Dan({2, 7}), FactOrder::Down},
       {{2, 9}, {2, 8}, {2, 7}, {2, 6}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}, {7, 9}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Fact> facts = FactsOfSheets(c.rules, 3, 1);
    ASSERT_GE(facts.size(), c.first.size());
    EXPECT_EQ(std::vector<Fact>(facts.begin(), facts.begin() + c.first.size()), c.first);
  }
}

// Every fact of the chosen 段 comes once before any comes again, on a sheet and across a set.
TEST(TimesTable, EveryFactOnceBeforeAnyAgain) {
  const struct {
    const char* name;
    TimesTableRules rules;
  } cases[] = {
      {"nominal: one 段 up on 15", {Dan({3}), FactOrder::Up}},
      {"nominal: 6, 7, 8 shuffled", {Dan({6, 7, 8}), FactOrder::Shuffled}},
      {"nominal: all down on 12", {kAllDan, FactOrder::Down, false, TimesTableLength::Twelve}},
      {"edge: 1の段 shuffled", {Dan({1}), FactOrder::Shuffled}},
      {"nominal: all 81", {kAllDan, FactOrder::Shuffled, false, TimesTableLength::AllFacts}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // chosen is the number of distinct facts of the chosen 段, e.g. 9 for one 段 and 81 for all.
    const std::size_t chosen = FactsOf(c.rules.dan).size();
    const std::vector<Fact> facts = FactsOfSheets(c.rules, 11, 20);
    // Splits the set's facts into consecutive rounds of that size, ignoring any partial round at
    // the end. Each round must hold no repeat, even where it crosses a sheet boundary.
    for (std::size_t start = 0; start + chosen <= facts.size(); start += chosen) {
      const std::set<Fact> round(facts.begin() + start, facts.begin() + start + chosen);
      EXPECT_EQ(round.size(), chosen) << "round from " << start;
      // Each fact's 段 must be one of those chosen.
      for (const Fact& f : round) EXPECT_TRUE(c.rules.dan & DanBit(f.first));
    }
  }
}

TEST(TimesTable, SheetsHoldTheirCount) {
  const struct {
    const char* name;
    // The default length is 15; AllFacts holds every chosen fact, e.g. 2 × 9 = 18 for two 段.
    TimesTableRules rules;
    std::size_t count;
  } cases[] = {
      {"nominal: 15", {Dan({2, 3})}, 15},
      {"nominal: 12", {Dan({2, 3}), FactOrder::Up, false, TimesTableLength::Twelve}, 12},
      {"nominal: all 81", {kAllDan, FactOrder::Up, false, TimesTableLength::AllFacts}, 81},
      {"edge: all of two 段",
       {Dan({4, 9}), FactOrder::Down, false, TimesTableLength::AllFacts},
       18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TimesTableSheet(c.rules, 5, 1).size(), c.count);
    // Sheet 1000 holds as many facts as sheet 1.
    EXPECT_EQ(TimesTableSheet(c.rules, 5, 1000).size(), c.count);
  }
}

TEST(TimesTable, WeightsOnlyWhereAsked) {
  const struct {
    const char* name;
    TimesTableRules rules;
    std::map<Fact, int> times;  // in one cycle; facts not named come once
  } cases[] = {
      {"nominal: unweighted, every fact once", {Dan({4, 6, 7, 8}), FactOrder::Shuffled}, {}},
      {"nominal: weighted 4, 6",
       {Dan({4, 6}), FactOrder::Up, true},
       {{{4, 9}, 2}, {{6, 1}, 2}, {{6, 5}, 2}, {{6, 7}, 3}}},
      {"nominal: weighted 7, 8",
       {Dan({7, 8}), FactOrder::Shuffled, true},
       {{{7, 4}, 3}, {{8, 7}, 3}, {{7, 1}, 2}, {{8, 9}, 2}}},
      {"edge: weighted, no weak fact chosen", {Dan({1, 2, 3}), FactOrder::Up, true}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t cycle = 0;
    for (const Problem& f : FactsOf(c.rules.dan)) {
      // A cycle is the sum of all fact weights. For weighted 4 and 6 that is 8 × 1 + 2 for 4×9,
      // plus 8 × 2 + 3 for 6×7, giving 29.
      cycle += static_cast<std::size_t>(WeightOf(f, c.rules.weakFacts));
    }
    // 60 sheets of 15 hold whole cycles of every case here.
    const std::vector<Fact> facts = FactsOfSheets(c.rules, 2, 60);
    // Only whole cycles are counted, so a cut-off cycle at the end does not skew the counts.
    const std::size_t whole = facts.size() / cycle * cycle;
    std::map<Fact, int> counted;
    for (std::size_t i = 0; i < whole; ++i) ++counted[facts[i]];
    const int cycles = static_cast<int>(whole / cycle);
    for (const Problem& f : FactsOf(c.rules.dan)) {
      const Fact fact{f.a, f.b};
      const auto named = c.times.find(fact);
      // Facts not named take weight 2 in 段 6 to 8 when weighted, and 1 otherwise.
      const int want = named == c.times.end() ? (c.rules.weakFacts && f.a >= 6 && f.a <= 8 ? 2 : 1)
                                              : named->second;
      EXPECT_EQ(counted[fact], want * cycles) << f.a << "×" << f.b;
    }
  }
}

TEST(TimesTable, RulesASheetCanBeMadeOf) {
  const struct {
    const char* name;
    TimesTableRules rules;
    bool valid;
  } cases[] = {
      {"nominal: one 段", {Dan({9})}, true},
      {"robustness: no 段", {0}, false},
      {"robustness: a tenth 段", {static_cast<std::uint16_t>(0x200)}, false},
      {"robustness: weights on all facts once",
       {kAllDan, FactOrder::Up, true, TimesTableLength::AllFacts},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Valid refuses an empty 段 mask, a bit beyond the nine 段, and weak-fact weights on AllFacts,
    // where each fact comes once.
    EXPECT_EQ(Valid(c.rules), c.valid);
  }
}

TEST(TimesTable, ShuffledSheetsOfASetDiffer) {
  const TimesTableRules rules{kAllDan, FactOrder::Shuffled};
  std::set<std::vector<Fact>> sheets;
  for (int place = 1; place <= 10; ++place) {
    std::vector<Fact> sheet;
    for (const Problem& p : TimesTableSheet(rules, 9, place)) sheet.push_back({p.a, p.b});
    sheets.insert(sheet);
  }
  // Ten shuffled sheets of one set all differ. The same seed and place repeat exactly, and another
  // seed gives another first sheet.
  EXPECT_EQ(sheets.size(), 10U);
  EXPECT_EQ(FactsOfSheets(rules, 9, 1), FactsOfSheets(rules, 9, 1));
  EXPECT_NE(FactsOfSheets(rules, 9, 1), FactsOfSheets(rules, 10, 1));
}

}  // namespace
}  // namespace tavimo

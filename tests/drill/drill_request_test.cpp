/*
 * Checks drill requests. FaultOf refuses rules that make no set and reports the kind of fault with
 * the pupil and day counts at fault. DrawDrillSet turns a request into either a grid set or a
 * times-table set, and SizeOf counts that set's sheets and pages. DrillSetOfCode remakes a single
 * sheet from its code. Grid and Table each build DrillRules for one kind, leaving everything else
 * at its defaults.
 */
#include "drill/drill_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "drill/drill_set.h"

namespace tavimo {
namespace {

// Only the operation and the days are set; the days default to 1.
DrillRules Grid(Operation operation, int days = 1) {
  DrillRules rules;
  rules.grid.grid.operation = operation;
  rules.grid.days = days;
  return rules;
}

// Fixes the order to FactOrder::Up, so only the 段, the weighting and the length vary between
// cases.
DrillRules Table(std::uint16_t dan, bool weakFacts, TimesTableLength length) {
  DrillRules rules;
  rules.kind = DrillKind::TimesTable;
  rules.table = {dan, FactOrder::Up, weakFacts, length};
  return rules;
}

// names is how many placeholder names the request carries; fault is nullopt when the request is
// accepted.
struct FaultCase {
  const char* name;
  DrillRules rules;
  int count;
  int names;
  std::optional<DrillFault> fault;
};

TEST(DrillRequest, RefusesWhatMakesNoSetWithTheNumbersAtFault) {
  using K = DrillFault::Kind;
  // 50 pupils for 20 days (1000 sheets) pass, while 50 for 21 days (1050) fail with both counts
  // named. With names given, their number replaces count, so 3 names for 500 days fail with 3.
  // Days out of range alone report 0 pupils, and times-table requests carry no days at all.
  const FaultCase cases[] = {
      {"nominal: a grid for a class", Grid(Operation::Division), 35, 0, std::nullopt},
      {"nominal: the times table", Table(kAllDan, true, TimesTableLength::Twelve), 1, 0,
       std::nullopt},
      {"edge: all facts of some 段", Table(DanBit(7), false, TimesTableLength::AllFacts), 1, 0,
       std::nullopt},
      {"edge: the days of a set's last sheet", Grid(Operation::Addition, 20), 50, 0, std::nullopt},
      {"robustness: a grid of mixed operations", Grid(Operation::Either), 1, 0,
       DrillFault{K::MixedGrid}},
      {"robustness: no 段", Table(0, false, TimesTableLength::Fifteen), 1, 0, DrillFault{K::NoDan}},
      {"robustness: weights where every fact comes once",
       Table(kAllDan, true, TimesTableLength::AllFacts), 1, 0, DrillFault{K::WeakFactsOnAllFacts}},
      {"robustness: no days", Grid(Operation::Addition, 0), 1, 0, DrillFault{K::Days, 0, 0}},
      {"robustness: days beyond a set", Grid(Operation::Addition, 1001), 1, 0,
       DrillFault{K::Days, 0, 1001}},
      {"robustness: days for every pupil beyond a set", Grid(Operation::Addition, 21), 50, 0,
       DrillFault{K::TooManySheets, 50, 21}},
      {"robustness: the names count, not the count", Grid(Operation::Addition, 500), 1, 3,
       DrillFault{K::TooManySheets, 3, 500}},
      {"edge: the times table has no days", Table(kAllDan, false, TimesTableLength::Fifteen), 1000,
       0, std::nullopt},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrillRequest request;
    request.rules = c.rules;
    request.count = c.count;
    // Fills names with copies of one placeholder, as many as the case asks.
    request.names.assign(static_cast<std::size_t>(c.names), u"名前");
    EXPECT_EQ(FaultOf(request), c.fault);
  }
}

// A set as one request draws it: the grids of a class given one grid on several days, a 九九 set
// of names.
TEST(DrillSet, IsWhatItsRequestAsks) {
  DrillRequest grids;
  grids.rules = Grid(Operation::Subtraction, 3);
  // One grid shared by four pupils over three days, with a record sheet for each pupil.
  grids.rules.grid.sameGrid = true;
  grids.rules.grid.recordSheet = true;
  grids.seed = 7;
  grids.count = 4;
  const DrillSet made = DrawDrillSet(grids);
  const auto& set = std::get<GridSet>(made);
  ASSERT_EQ(set.pupils.size(), 4u);
  for (const GridSheet& pupil : set.pupils) EXPECT_EQ(pupil.grid, set.pupils.front().grid);
  // 4 pupils × 3 days = 12 sheets.
  EXPECT_EQ(SizeOf(made, AnswerOrder::AfterAllSheets).sheets, 12u);
  // 12 problem pages, 4 record pages and 4 answer pages. Without answers, only the problem and
  // record pages remain.
  EXPECT_EQ(SizeOf(made, AnswerOrder::AfterAllSheets).pages, 12u + 4u + 4u);
  EXPECT_EQ(SizeOf(made, AnswerOrder::None).pages, 12u + 4u);

  DrillRequest table;
  // Two 段 at twelve facts each, for two named pupils.
  table.rules = Table(DanBit(6) | DanBit(7), false, TimesTableLength::Twelve);
  table.names = {u"青木", u"井上"};
  const DrillSet facts = DrawDrillSet(table);
  const ClassSet& sheets = std::get<TimesTableSetMade>(facts).set;
  ASSERT_EQ(sheets.sheets.size(), 2u);
  EXPECT_EQ(sheets.sheets[1].name, u"井上");
  EXPECT_EQ(sheets.sheets[0].problems.size(), 12u);
  // Two sheets, each with its problem page and its answer page.
  EXPECT_EQ(SizeOf(facts, AnswerOrder::AfterEachSheet).pages, 4u);

  // Each sheet's code remakes it alone.
  const DrillSet remade = DrillSetOfCode(*ReadDrillCode(sheets.sheets[1].code), u"九九");
  EXPECT_EQ(std::get<TimesTableSetMade>(remade).set.sheets.front().problems,
            sheets.sheets[1].problems);
  EXPECT_EQ(FirstCode(remade), sheets.sheets[1].code);
}

}  // namespace
}  // namespace tavimo

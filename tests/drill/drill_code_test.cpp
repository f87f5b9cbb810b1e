/*
 * Checks drill codes, the short typed strings that carry one sheet's fields. DrillCode writes a
 * code from grid or times-table fields, and ReadDrillCode reads it back into the same variant.
 * ReadDrillCode yields nothing for mistyped, short or empty input, or for a class set's code.
 * Division grid codes printed under the earlier DivisionEdges rules must still read back and
 * redraw the same edges through DrawHundredGrid, while today's rule for a grid of ten gets a code
 * of its own. Codes of neighbouring sheet numbers must differ in several places.
 */
#include "drill/drill_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "class_set/sheet_code.h"

namespace tavimo {
namespace {

TEST(DrillCode, FieldsComeBackFromTheCode) {
  // The edge cases raise seed and sheet number to kSeedCount - 1 and kMaxSheets together, so the
  // code must have room for both at once.
  const struct {
    const char* name;
    DrillCodeFields fields;
  } cases[] = {
      {"nominal: grid", GridCodeFields{{Operation::Addition, GridSize::Ten}, false, 1, 1}},
      {"nominal: left-handed division grid",
       GridCodeFields{{Operation::Division, GridSize::Five}, true, 77, 3}},
      {"edge: largest division grid fields",
       GridCodeFields{{Operation::Division, GridSize::Ten}, true, kSeedCount - 1, kMaxSheets}},
      {"robustness: division grid of ten of the rule before",
       GridCodeFields{
           {Operation::Division, GridSize::Ten, DivisionEdges::RepeatedDivisors}, true, 8, 2}},
      {"robustness: division grid of the first rule",
       GridCodeFields{
           {Operation::Division, GridSize::Eight, DivisionEdges::ExactMultiples}, false, 9, 4}},
      {"edge: largest grid fields",
       GridCodeFields{
           {Operation::Multiplication, GridSize::Six}, true, kSeedCount - 1, kMaxSheets}},
      {"nominal: 九九", TimesTableCodeFields{{DanBit(6) | DanBit(7) | DanBit(8)}, 5, 2}},
      {"nominal: all facts down",
       TimesTableCodeFields{{kAllDan, FactOrder::Down, false, TimesTableLength::AllFacts}, 0, 1}},
      {"edge: largest 九九 fields",
       TimesTableCodeFields{{kAllDan, FactOrder::Shuffled, true, TimesTableLength::Twelve},
                            kSeedCount - 1,
                            kMaxSheets}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string code = DrillCode(c.fields);
    // Every code has the same length whatever its fields. The three characters beyond the symbols
    // match the three hyphens in the printed codes of the next test.
    EXPECT_EQ(code.size(), kDrillCodeSymbols + 3) << code;
    const auto read = ReadDrillCode(code);
    ASSERT_TRUE(read) << code;
    EXPECT_EQ(*read, c.fields);
    // A drill code must not also read as a class set's sheet code, so the two kinds of typed code
    // can be told apart.
    EXPECT_FALSE(ReadSheetCode(code).fields) << "no class set's code";
  }
}

// Division grids' codes printed under each rule before remake the grids they were printed on,
// and a smaller grid of one-digit quotients keeps its code.
TEST(DrillCode, PrintedDivisionCodesRemakeTheirGrids) {
  // Each case pins a printed code to the fields it carries and to the edges its grid draws. A
  // change to the code format or to grid drawing therefore fails here.
  const struct {
    const char* name;
    const char* code;
    GridCodeFields fields;
    std::vector<Long> left;
    std::vector<Long> top;
  } cases[] = {
      {"robustness: the first rule's exact grid",
       "5EA7-W3NJ-4HC9-2",
       {{Operation::Division, GridSize::Eight, DivisionEdges::ExactMultiples}, true, 1, 1},
       {24, 168, 72, 96, 120, 144, 192, 48},
       {3, 4, 8, 1, 12, 6, 24, 2}},
      {"robustness: a grid of ten with two divisors again",
       "HNHX-2EED-9C69-4",
       {{Operation::Division, GridSize::Ten, DivisionEdges::RepeatedDivisors}, false, 1, 1},
       {19, 17, 12, 13, 15, 14, 18, 16, 10, 11},
       {5, 7, 6, 2, 8, 9, 2, 8, 3, 4}},
      {"robustness: a left-handed second grid of ten with two divisors again",
       "KFDU-UW7H-3MWY-C",
       {{Operation::Division, GridSize::Ten, DivisionEdges::RepeatedDivisors}, true, 124162, 2},
       {18, 13, 11, 19, 14, 16, 10, 15, 12, 17},
       {4, 5, 2, 5, 3, 7, 6, 9, 8, 4}},
      {"nominal: a grid of eight as made today",
       "R767-9FHJ-H5J9-T",
       {{Operation::Division, GridSize::Eight}, false, 1, 1},
       {13, 15, 14, 10, 19, 17, 18, 16},
       {2, 8, 4, 5, 6, 7, 9, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = ReadDrillCode(c.code);
    ASSERT_TRUE(read);
    const auto& fields = std::get<GridCodeFields>(*read);
    EXPECT_EQ(fields, c.fields);
    // Writing the read fields again must give the very same string, so the DivisionEdges value
    // survives the round trip and is not reset to today's rule.
    EXPECT_EQ(DrillCode(fields), c.code);
    // Drawing from the decoded rules, seed and number must give exactly the edges that were
    // printed with the code.
    const HundredGrid grid = DrawHundredGrid(fields.rules, fields.seed, fields.gridNumber);
    EXPECT_EQ(grid.left, c.left);
    EXPECT_EQ(grid.top, c.top);
  }
}

// A division grid of ten made today has a code of its own, which remakes its eight columns.
TEST(DrillCode, ADivisionGridOfTenOfEightColumnsHasANewCode) {
  // Today's fields leave the division edges at their default. The earlier fields differ only in
  // DivisionEdges::RepeatedDivisors.
  const GridCodeFields today{{Operation::Division, GridSize::Ten}, false, 1, 1};
  GridCodeFields before = today;
  before.rules.division = DivisionEdges::RepeatedDivisors;
  const std::string code = DrillCode(today);
  // The rule is part of the fields, so the two codes must differ. The earlier one stays equal to
  // the code printed in PrintedDivisionCodesRemakeTheirGrids.
  EXPECT_NE(code, DrillCode(before));
  EXPECT_EQ(DrillCode(before), "HNHX-2EED-9C69-4");
  const auto read = ReadDrillCode(code);
  ASSERT_TRUE(read);
  const auto& fields = std::get<GridCodeFields>(*read);
  EXPECT_EQ(fields, today);
  // Today's division grid of ten draws eight columns, not ten.
  EXPECT_EQ(DrawHundredGrid(fields.rules, fields.seed, fields.gridNumber).top.size(), 8U);
}

TEST(DrillCode, NeighbouringSheetsHaveCodesApart) {
  // Fifty grid codes and fifty times-table codes, all with seed 9, must all differ. Neither the
  // sheet number nor the drill kind may be lost in the code.
  std::set<std::string> codes;
  for (int number = 1; number <= 50; ++number) {
    codes.insert(DrillCode(GridCodeFields{{}, false, 9, number}));
    codes.insert(DrillCode(TimesTableCodeFields{{kAllDan}, 9, number}));
  }
  EXPECT_EQ(codes.size(), 100U);
  const std::string first = DrillCode(GridCodeFields{{}, false, 9, 1});
  const std::string second = DrillCode(GridCodeFields{{}, false, 9, 2});
  // Counts the positions where the codes of sheets 1 and 2 differ. More than four keeps adjacent
  // sheets' codes from looking alike.
  int differ = 0;
  for (std::size_t i = 0; i < first.size(); ++i) differ += first[i] != second[i] ? 1 : 0;
  EXPECT_GT(differ, 4) << first << " " << second;
}

TEST(DrillCode, WhatIsNoDrillCode) {
  const std::string grid = DrillCode(GridCodeFields{{}, false, 1, 1});
  std::string mistyped = grid;
  // Swaps the first symbol for whichever of '2' and '3' it is not, so the typed code is certain to
  // differ by one symbol.
  mistyped[0] = mistyped[0] == '2' ? '3' : '2';
  const struct {
    const char* name;
    std::string typed;
  } cases[] = {
      {"robustness: a class set's code",
       SheetCode(SheetCodeFields{ClassSetSettings{}, SetChoices{}, 1, 1})},
      {"robustness: one symbol mistyped", mistyped},
      {"robustness: empty", ""},
      {"robustness: a symbol short", grid.substr(0, grid.size() - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadDrillCode(c.typed));
  }
  // Spaces before and after the code are accepted, so a code typed or pasted with spaces still
  // reads.
  EXPECT_TRUE(ReadDrillCode("  " + std::string(grid) + " ")) << "typed with spaces";
}

}  // namespace
}  // namespace tavimo

/*
 * Checks that WorkColumnProblem returns a grid only for operations and operands it can work, and
 * that switching a mark option off removes just those marks. FromAnchors moves every cell to an
 * offset from the first operand's row and the ones column, so two grids of different heights can
 * be compared cell by cell. The mark test works each random problem twice, once in full and once
 * with the options. It then requires the full grid, minus the roles left out, to equal the bare
 * one.
 */
#include "worked/work_column_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/random_source.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "worked/worked_text.h"
#include "worked_notation.h"

namespace tavimo {
namespace {

using testing::WorkedArt;

// One domain case: the operation code, both operands, and whether a grid is expected.
struct DomainCase {
  const char* name;
  Integer opKind;
  Long a, b;
  bool worked;
};

TEST(WorkedDomain, OnlyProblemsThatCanBeWorkedGetAGrid) {
  const DomainCase cases[] = {
      {"nominal: the largest operands", kOpMultiply, 9999, 9999, true},
      {"nominal: a divisor wider than a column sheet draws", kOpDivide, 9999, 1111, true},
      {"nominal: a subtraction down to 0", kOpSubtract, 7, 7, true},
      {"robustness: a subtraction below 0", kOpSubtract, 5, 7, false},
      {"robustness: a division by 0", kOpDivide, 5, 0, false},
      {"robustness: an operand above 9999", kOpAdd, 10000, 1, false},
      {"robustness: a negative operand", kOpMultiply, 3, -1, false},
      {"robustness: no operation applied yet", kOpNone, 1, 1, false},
      {"robustness: an operation code beyond division", 5, 1, 1, false},
  };
  for (const DomainCase& c : cases) {
    EXPECT_EQ(WorkColumnProblem(c.opKind, c.a, c.b).has_value(), c.worked) << c.name;
  }
}

// A cell as it stands from the anchors, which a painter lays over the problem's block.
using PlacedCell = std::tuple<int, int, CellRole, std::u16string, bool>;

// Gives each cell as an offset from the anchors, so that losing the mark rows above the operands
// does not shift the cells that remain. Roles in leftOut are dropped. withoutStrokes clears every
// struck flag.
std::vector<PlacedCell> FromAnchors(const WorkedProblem& p, const std::set<CellRole>& leftOut,
                                    bool withoutStrokes) {
  std::vector<PlacedCell> placed;
  for (const WorkedCell& cell : p.cells) {
    if (leftOut.contains(cell.role)) continue;
    // For example, a cell at row 2, column 3 in a grid with operandRow 2 and onesColumn 4 becomes
    // (0, -1).
    placed.emplace_back(cell.row - p.operandRow, cell.column - p.onesColumn, cell.role, cell.text,
                        cell.struck && !withoutStrokes);
  }
  return placed;
}

// leftOut names the roles the option should remove; withoutStrokes is set where operand digits
// should also lose their strokes once the marks go.
struct OptionCase {
  const char* name;
  WorkedOptions options;
  Integer opKind;
  std::set<CellRole> leftOut;
  bool withoutStrokes;
};

// The divisor is drawn from 1 up, so it is never 0. A subtraction is swapped to put the larger
// operand first, because a difference below 0 gets no grid.
std::pair<Long, Long> RandomOperands(Integer opKind, RandomSource& random) {
  Long a = random.Draw(0, 10000);
  Long b = opKind == kOpDivide ? random.Draw(1, 999) : random.Draw(0, 10000);
  if (opKind == kOpSubtract && a < b) std::swap(a, b);
  return {a, b};
}

TEST(WorkedMarkOptions, MarksLeftOutLeaveEverythingElseInPlace) {
  const OptionCase cases[] = {
      {"nominal: sums without carry marks",
       {.carryMarks = false},
       kOpAdd,
       {CellRole::CarryMark},
       false},
      {"nominal: products without carry marks",
       {.productCarryMarks = false},
       kOpMultiply,
       {CellRole::CarryMark},
       false},
      {"nominal: differences without borrow marks, and so without strokes",
       {.borrowMarks = false},
       kOpSubtract,
       {CellRole::BorrowMark, CellRole::ReducedDigit},
       true},
      {"edge: a sum keeps its carries when products lose theirs",
       {.productCarryMarks = false},
       kOpAdd,
       {},
       false},
      {"edge: a product keeps its carries when sums lose theirs",
       {.carryMarks = false},
       kOpMultiply,
       {},
       false},
      {"edge: a division has no marks to leave out",
       {.carryMarks = false, .productCarryMarks = false, .borrowMarks = false},
       kOpDivide,
       {},
       false},
  };
  CountingClock clock;
  RandomSource random(clock, 5);
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    int withMarks = 0;
    for (int i = 0; i < 400; ++i) {
      const auto [a, b] = RandomOperands(c.opKind, random);
      const std::optional<WorkedProblem> full = WorkColumnProblem(c.opKind, a, b);
      const std::optional<WorkedProblem> bare = WorkColumnProblem(c.opKind, a, b, c.options);
      ASSERT_TRUE(full && bare);
      ASSERT_EQ(FromAnchors(*full, c.leftOut, c.withoutStrokes), FromAnchors(*bare, {}, false))
          << a << " and " << b << ", with the marks:\n"
          << ToUtf8(WorkedText(*full)) << "\nwithout:\n"
          << ToUtf8(WorkedText(*bare));
      // Counts the problems where the option actually removed cells.
      withMarks += full->cells.size() != bare->cells.size();
    }
    // Required only where marks are expected to vanish; in the edge cases both grids must be
    // identical, so no difference is expected.
    if (!c.leftOut.empty()) {
      EXPECT_GT(withMarks, 0) << "no problem had marks to leave out";
    }
  }
}

// 503 − 7 borrows through the zero. Without borrow marks, only the plain operands, rule and answer
// 496 remain.
TEST(WorkedMarkOptions, ADifferenceWithoutBorrowMarksIsPlainDigits) {
  const std::optional<WorkedProblem> worked =
      WorkColumnProblem(kOpSubtract, 503, 7, {.borrowMarks = false});
  ASSERT_TRUE(worked.has_value());
  EXPECT_WORKED_ART_EQ(WorkedArt({u"[2]５０３", u"－[3]７", u"{5}", u"[2]４９６"}),
                       WorkedText(*worked));
  // With no mark rows above it, the first operand stands in row 0.
  EXPECT_EQ(worked->operandRow, 0);
  EXPECT_EQ(worked->onesColumn, 4);
}

}  // namespace
}  // namespace tavimo

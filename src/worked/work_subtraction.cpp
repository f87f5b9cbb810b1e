#include "worked/work_subtraction.h"

#include <utility>
#include <vector>

#include "core/problem.h"
#include "worked/column_operands.h"
#include "worked/worked_grid_builder.h"

namespace tavimo {

namespace {

// What happened to one column of the first operand.
struct ColumnBorrow {
  int digit = 0;
  bool lent = false;      // gave 1 to the column on its right
  bool received = false;  // took 10 from the column on its left
};

// From the ones up: a column receives when what it has left is less than the digit below it; a 0
// that has to lend has nothing left, so the borrow passes through it.
std::vector<ColumnBorrow> BorrowsOf(Long a, Long b) {
  const std::vector<int> digitsA = DigitsOnesFirst(a);
  const std::vector<int> digitsB = DigitsOnesFirst(b);
  std::vector<ColumnBorrow> columns(digitsA.size());
  bool lent = false;
  for (std::size_t place = 0; place < digitsA.size(); ++place) {
    const int subtrahend = place < digitsB.size() ? digitsB[place] : 0;
    columns[place].digit = digitsA[place];
    columns[place].lent = lent;
    columns[place].received = digitsA[place] - (lent ? 1 : 0) < subtrahend;
    lent = columns[place].received;
  }
  return columns;
}

// Writes the marks of one column from the first tier upwards.
class MarkStack {
 public:
  MarkStack(WorkedGridBuilder& grid, int column) : grid_(grid), column_(column) {}

  void Push(CellRole role, int value, bool struck = false) {
    grid_.PutMark(kFirstOperandRow - ++tiers_, column_, role, value, struck);
  }

 private:
  WorkedGridBuilder& grid_;
  int column_;
  int tiers_ = 0;
};

void PutBorrowMarks(WorkedGridBuilder& grid, const std::vector<ColumnBorrow>& columns) {
  const std::size_t leading = columns.size() - 1;
  for (std::size_t place = 0; place < columns.size(); ++place) {
    const ColumnBorrow& c = columns[place];
    const int column = -static_cast<int>(place);
    MarkStack marks(grid, column);
    if (c.lent && c.digit == 0) {
      // The 10 it received is what lends on.
      marks.Push(CellRole::BorrowMark, 10, true);
      marks.Push(CellRole::ReducedDigit, 9);
      continue;
    }
    // A column lends before it subtracts, so the reduced digit stands below any 10 it then needs.
    if (c.lent) {
      grid.Strike(kFirstOperandRow, column);
      const bool leadingZero = place == leading && c.digit == 1;
      if (!leadingZero) marks.Push(CellRole::ReducedDigit, c.digit - 1);
    }
    if (c.received) marks.Push(CellRole::BorrowMark, 10);
  }
}

}  // namespace

WorkedProblem WorkSubtraction(Long a, Long b, const WorkedOptions& options) {
  WorkedGridBuilder grid;
  PutColumnOperands(grid, a, b, SignOf(Operation::Subtraction));
  if (options.borrowMarks) PutBorrowMarks(grid, BorrowsOf(a, b));
  grid.PutNumber(kFirstResultRow, 0, a - b, CellRole::Answer);
  PutBlockRule(grid, kOperandRuleRow);
  return std::move(grid).Finish();
}

}  // namespace tavimo

/*
 * Sizes and draws the grid of a worked column problem on a page. Each row's height comes from what
 * its cells hold: a row of only marks is shorter, and a work rule row takes workRuleRow cells. The
 * split between the problem as the pupil gets it and the work decides each cell's ink.
 * ProblemRuleRow finds the rule under the operands, and IsProblemCell, ProblemHeight and the
 * inking all take that row as input. The height functions sum WorkedRowHeight over a range of
 * rows, and PlaceWorkedProblem builds the same running row tops before it places each cell's text
 * and slash.
 */
#include "worked/worked_page.h"

#include <algorithm>
#include <vector>

namespace tavimo {

namespace {

// True only when the row has at least one cell and every cell on it passes holds. An empty row
// gives false, so it keeps the full cell height in WorkedRowHeight.
template <typename Holds>
bool RowHoldsOnly(const WorkedProblem& problem, int row, Holds holds) {
  bool any = false;
  for (const WorkedCell& cell : problem.cells) {
    if (cell.row != row) continue;
    if (!holds(cell.role)) return false;
    any = true;
  }
  return any;
}

bool RowHoldsOnlyMarks(const WorkedProblem& problem, int row) {
  return RowHoldsOnly(problem, row, IsMark);
}

bool RowHoldsOnlyARule(const WorkedProblem& problem, int row) {
  return RowHoldsOnly(problem, row, [](CellRole role) { return role == CellRole::Rule; });
}

// Marks take markInk before anything else is asked. Otherwise the problem's own cells take
// problemInk, and answers and other work take workInk.
Ink InkOf(const WorkedCell& cell, int problemRuleRow, const WorkedStyle& style) {
  if (IsMark(cell.role)) return style.markInk;
  return IsProblemCell(cell, problemRuleRow) ? style.problemInk : style.workInk;
}

}  // namespace

// A grid without an Operator cell (a division's) gets -1, which matches no row, so IsProblemCell
// then treats every rule as work. Cells are ordered by row, so the first Rule cell found below
// operandRow is the topmost one.
int ProblemRuleRow(const WorkedProblem& problem) {
  const bool operatorSign =
      std::any_of(problem.cells.begin(), problem.cells.end(),
                  [](const WorkedCell& c) { return c.role == CellRole::Operator; });
  if (!operatorSign) return -1;
  for (const WorkedCell& cell : problem.cells) {
    if (cell.role == CellRole::Rule && cell.row > problem.operandRow) return cell.row;
  }
  return -1;
}

bool IsProblemCell(const WorkedCell& cell, int problemRuleRow) {
  switch (cell.role) {
    case CellRole::Operand:
    case CellRole::Operator:
    case CellRole::Bracket:
      return true;
    case CellRole::Rule:
      return cell.row == problemRuleRow;
    default:
      return false;
  }
}

// Marks-only is checked first. The rule under the operands is kept out of the work-rule height, so
// it stays a whole cell. With cell 15 and markRow 0.6, a carry row is 9 points.
double WorkedRowHeight(const WorkedProblem& problem, int row, const WorkedStyle& style) {
  if (RowHoldsOnlyMarks(problem, row)) return style.cell * style.markRow;
  if (row != ProblemRuleRow(problem) && RowHoldsOnlyARule(problem, row)) {
    return style.cell * style.workRuleRow;
  }
  return style.cell;
}

double WorkedHeight(const WorkedProblem& problem, const WorkedStyle& style) {
  double height = 0;
  for (int row = 0; row < problem.rows; ++row) height += WorkedRowHeight(problem, row, style);
  return height;
}

// Only the rows before operandRow count: one carry row above the operands at the default style
// gives 9 points.
double HeightAboveOperands(const WorkedProblem& problem, const WorkedStyle& style) {
  double height = 0;
  for (int row = 0; row < problem.operandRow; ++row) {
    height += WorkedRowHeight(problem, row, style);
  }
  return height;
}

// last starts at 0, so a grid with no problem cell still counts row 0.
double ProblemHeight(const WorkedProblem& problem, const WorkedStyle& style) {
  const int ruleRow = ProblemRuleRow(problem);
  int last = 0;
  for (const WorkedCell& cell : problem.cells) {
    if (IsProblemCell(cell, ruleRow)) last = std::max(last, cell.row);
  }
  double height = 0;
  for (int row = 0; row <= last; ++row) height += WorkedRowHeight(problem, row, style);
  return height;
}

double PlaceWorkedProblem(const WorkedProblem& problem, double left, double top,
                          const WorkedStyle& style, Page& page) {
  // Holds rows + 1 entries, so rowTops[row + 1] is each row's bottom and the last entry is the
  // grid's bottom.
  std::vector<double> rowTops(static_cast<std::size_t>(problem.rows) + 1, top);
  for (int row = 0; row < problem.rows; ++row) {
    rowTops[static_cast<std::size_t>(row) + 1] =
        rowTops[static_cast<std::size_t>(row)] + WorkedRowHeight(problem, row, style);
  }
  const int ruleRow = ProblemRuleRow(problem);
  for (const WorkedCell& cell : problem.cells) {
    const double x = left + cell.column * style.cell;
    const double rowTop = rowTops[static_cast<std::size_t>(cell.row)];
    const double rowBottom = rowTops[static_cast<std::size_t>(cell.row) + 1];
    const Ink ink = InkOf(cell, ruleRow, style);
    const bool mark = IsMark(cell.role);
    const double points = mark ? style.cell * style.markSize : style.cell;
    // A mark's half-width digits stand at the right of their cell, on the bottom of their row,
    // close above the digit they belong to.
    const double width = mark ? static_cast<double>(cell.text.size()) * points / 2 : points;
    // A mark is right-aligned in its cell. A two-digit mark at cell 15 and markSize 0.55 is 8.25
    // points wide, so it starts 6.75 points into its cell.
    const double textLeft = mark ? x + style.cell - width : x;
    // A rule's stroke runs through the middle of its em box: in the middle of its row.
    const double textTop =
        cell.role == CellRole::Rule ? (rowTop + rowBottom - points) / 2 : rowBottom - points;
    page.texts.push_back({textLeft, textTop, cell.text, style.face, points, ink});
    if (cell.struck) {
      // The slash runs from the bottom left to the top right of the text's box, inset by a tenth
      // of its size on each side, and is at least 0.6 points thick.
      const double inset = points * 0.1;
      // The slash is the teacher's mark on the pupil's digit, light like the other marks.
      page.lines.push_back({textLeft + inset, rowBottom - inset, textLeft + width - inset,
                            rowBottom - points + inset, std::max(0.6, points / 20), style.markInk});
    }
  }
  // This is the whole grid's height, the same sum WorkedHeight makes.
  return rowTops.back() - top;
}

}  // namespace tavimo

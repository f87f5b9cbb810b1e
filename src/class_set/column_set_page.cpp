#include "class_set/column_set_page.h"

#include <algorithm>
#include <string>

#include "class_set/set_numbers.h"
#include "worked/work_column_problem.h"
#include "worked/worked_page.h"

namespace tavimo {

namespace {

constexpr int kProblemsPerRow = 3;
constexpr double kLargestCell = 24;  // on A4
constexpr double kLabelSize = 12;    // on A4, or the cell where that is smaller
constexpr double kLabelBand = 1.5;   // the number's line, in its size
constexpr double kIndent = 1;        // cells between the number's left and the widest problem
constexpr double kShareOfSlot = 0.92;
constexpr double kSlack = 1;  // cells between the tallest work and the next row's numbers
// The problems come larger than on the sheet (15 points), with at least this many cells below
// them to work in.
constexpr double kLegibleCell = 16;
constexpr double kRoomToWork = 3;

WorkedStyle StyleOf(double cell) {
  WorkedStyle style;
  style.face = SetFace();
  style.cell = cell;
  style.workInk = kAnswerInk;
  return style;
}

// The problem as the pupil gets it, each cell where its worked form puts it.
void PlaceProblemCells(const WorkedProblem& problem, double left, double top,
                       const WorkedStyle& style, Page& page) {
  const int ruleRow = ProblemRuleRow(problem);
  double rowTop = top;
  for (int row = 0; row < problem.rows; ++row) {
    const double rowBottom = rowTop + WorkedRowHeight(problem, row, style);
    for (const WorkedCell& cell : problem.cells) {
      if (cell.row != row || !IsProblemCell(cell, ruleRow)) continue;
      page.texts.push_back({left + cell.column * style.cell, rowBottom - style.cell, cell.text,
                            style.face, style.cell, style.problemInk});
    }
    rowTop = rowBottom;
  }
}

}  // namespace

std::vector<std::optional<WorkedProblem>> WorkedProblemsOf(std::span<const Problem> problems) {
  std::vector<std::optional<WorkedProblem>> worked;
  worked.reserve(problems.size());
  for (const Problem& p : problems) worked.push_back(WorkColumnProblem(p));
  return worked;
}

ColumnProblemGrid ColumnProblemGridOf(std::span<const std::optional<WorkedProblem>> worked,
                                      bool forWork, const PageBox& body, double scale) {
  int ones = 0, rightOfOnes = 1;
  // In cells: what stands above the first operand's row, and from that row down, worked or as
  // the pupil gets the problem.
  double above = 0, workBelow = 1, problemBelow = 1;
  const WorkedStyle unit = StyleOf(1);
  for (const auto& problem : worked) {
    if (!problem) continue;
    ones = std::max(ones, problem->onesColumn);
    rightOfOnes = std::max(rightOfOnes, problem->columns - problem->onesColumn);
    const double aboveThis = HeightAboveOperands(*problem, unit);
    above = std::max(above, aboveThis);
    workBelow = std::max(workBelow, WorkedHeight(*problem, unit) - aboveThis);
    problemBelow = std::max(problemBelow, ProblemHeight(*problem, unit) - aboveThis);
  }
  ColumnProblemGrid grid;
  grid.rows =
      std::max(1, static_cast<int>((worked.size() + kProblemsPerRow - 1) / kProblemsPerRow));
  grid.rowPitch = body.Height() / grid.rows;
  grid.slotWidth = body.Width() / kProblemsPerRow;
  grid.labelSize = kLabelSize * scale;
  const double room = grid.rowPitch - grid.labelSize * kLabelBand;
  const double byWidth = grid.slotWidth * kShareOfSlot / (kIndent + ones + rightOfOnes);
  const double byWork = room / (above + workBelow + kSlack);
  // The work and the answer stand where the pupil writes them, in cells of the same size, unless
  // the work is so long that the problems would come out smaller than on the sheet: then the pupil
  // still gets them large, and the answer page sets the work smaller.
  grid.cell = std::min({kLargestCell * scale, byWidth, byWork});
  if (!forWork) {
    const double byProblem = room / (above + problemBelow + kRoomToWork);
    grid.cell = std::max(grid.cell, std::min({kLegibleCell * scale, byWidth, byProblem}));
  }
  grid.cell = std::max(1.0, InQuarterPoints(grid.cell));
  grid.labelSize = std::min(grid.labelSize, grid.cell);
  grid.onesLeft = (kIndent + ones) * grid.cell;
  grid.operandsTop = grid.labelSize * kLabelBand + above * grid.cell;
  return grid;
}

void PlaceColumnProblems(std::span<const Problem> problems, bool worked, const PageBox& body,
                         double scale, Page& page) {
  PlaceColumnProblems(problems, WorkedProblemsOf(problems), worked, body, scale, page);
}

void PlaceColumnProblems(std::span<const Problem> problems,
                         std::span<const std::optional<WorkedProblem>> grids, bool worked,
                         const PageBox& body, double scale, Page& page) {
  const ColumnProblemGrid grid = ColumnProblemGridOf(grids, worked, body, scale);
  const WorkedStyle style = StyleOf(grid.cell);
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const auto slot = static_cast<int>(i) % kProblemsPerRow;
    const auto row = static_cast<int>(i) / kProblemsPerRow;
    const double slotLeft = body.left + slot * grid.slotWidth;
    const double rowTop = body.top + row * grid.rowPitch;
    const int number = static_cast<int>(i) + 1;
    page.texts.push_back(
        {slotLeft, rowTop, ProblemNumber(number), SetFace(), grid.labelSize, kBlackInk});
    if (!grids[i]) continue;
    const WorkedProblem& problem = *grids[i];
    const double left = slotLeft + grid.onesLeft - problem.onesColumn * grid.cell;
    const double top = rowTop + grid.operandsTop - HeightAboveOperands(problem, style);
    if (worked) {
      PlaceWorkedProblem(problem, left, top, style, page);
    } else {
      PlaceProblemCells(problem, left, top, style, page);
    }
  }
}

}  // namespace tavimo

#pragma once

#include <string>

#include "core/sheet_faces.h"
#include "output/page_model.h"
#include "worked/worked_problem.h"

namespace tavimo {

// How a worked problem is drawn on a printed key: cells as squares of the sheet's fixed-pitch
// face; the problem itself as on the pupil's sheet, the answer and the work in red, dark enough to
// read when printed in grey; the carry and borrow marks smaller and lighter, on rows lower than a
// row of digits.
struct WorkedStyle {
  std::u16string face = kFixedPitchGothic;
  double cell = 15;      // points: the width of a cell and the height of a row of digits
  double markRow = 0.6;  // the height of a row that holds only marks, in cells
  // The height of a row of the work that holds only a rule (under the partial products, under
  // each step of a division), in cells; the rule stands in its middle. The rule under the
  // operands keeps a whole row, as on the pupil's sheet.
  double workRuleRow = 1.0;
  double markSize = 0.55;  // the size of a mark's digits, in cells
  Ink problemInk = kBlackInk;
  Ink workInk{192, 0, 0};
  Ink markInk{230, 120, 120};
};

// The height of each row of the grid, in points.
double WorkedRowHeight(const WorkedProblem& problem, int row, const WorkedStyle& style);

// The height the whole grid takes, in points.
double WorkedHeight(const WorkedProblem& problem, const WorkedStyle& style);

// The rule under the operands belongs to the problem as the pupil's sheet prints it; every later
// rule (under partial products, under a division's steps) is part of the work. The row of that
// rule, or -1 for a division, whose bracket is the problem's.
int ProblemRuleRow(const WorkedProblem& problem);

// Whether a cell is part of the problem as the pupil gets it (operands, sign, bracket, the rule
// under the operands) rather than of the work.
bool IsProblemCell(const WorkedCell& cell, int problemRuleRow);

// The height of the rows above the first operand's (marks, a quotient and its roof), in points.
double HeightAboveOperands(const WorkedProblem& problem, const WorkedStyle& style);

// The height of the rows down to the last that holds part of the problem as the pupil gets it.
double ProblemHeight(const WorkedProblem& problem, const WorkedStyle& style);

// Draws the grid on the page with the top left corner of its cell (0, 0) at (left, top): each
// character as text, each struck cell with a slash through it. Returns the height it took.
double PlaceWorkedProblem(const WorkedProblem& problem, double left, double top,
                          const WorkedStyle& style, Page& page);

}  // namespace tavimo

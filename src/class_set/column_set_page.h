#pragma once

#include <optional>
#include <span>
#include <vector>

#include "class_set/set_page_frame.h"
#include "core/problem.h"
#include "output/page_model.h"
#include "worked/worked_problem.h"

namespace tavimo {

// The problems of a column sheet three to a row, as on the sheet, larger and with room to work:
// each problem stands in the cells its worked form (筆算) takes, so that on the answer page the
// work and the answer come where the pupil writes them. The last digits of the operands
// stand one under the other down each third of the page, their rows level across the page.
struct ColumnProblemGrid {
  double cell = 0;       // points a cell of the grid takes, and the size of its digits
  double labelSize = 0;  // of the problem's number 「（１）」 above it
  int rows = 0;
  double rowPitch = 0;
  double slotWidth = 0;
  // The ones column's left edge, from the left of each third of the page.
  double onesLeft = 0;
  // The top of the first operand's row (the dividend's), from the top of the problems' row: the
  // operands of every problem stand level, whatever marks or quotient each has above them.
  double operandsTop = 0;
};

// The worked form of each problem; nothing where a problem has none.
std::vector<std::optional<WorkedProblem>> WorkedProblemsOf(std::span<const Problem> problems);

// The grid of the problem page, or of the answer page with the work (forWork): the same unless
// the work is too long to leave the problems larger than on the sheet.
ColumnProblemGrid ColumnProblemGridOf(std::span<const std::optional<WorkedProblem>> worked,
                                      bool forWork, const PageBox& body, double scale);

// Places the problems in the body of the page: as the pupil gets them, or worked, the work and
// the answers in red.
void PlaceColumnProblems(std::span<const Problem> problems, bool worked, const PageBox& body,
                         double scale, Page& page);
// The same, with the problems' worked forms (WorkedProblemsOf) at hand.
void PlaceColumnProblems(std::span<const Problem> problems,
                         std::span<const std::optional<WorkedProblem>> workedForms, bool worked,
                         const PageBox& body, double scale, Page& page);

}  // namespace tavimo

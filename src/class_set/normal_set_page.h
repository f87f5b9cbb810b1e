#pragma once

#include <span>

#include "class_set/set_page_frame.h"
#include "core/problem.h"
#include "core/problem_choices.h"
#include "output/page_model.h"

namespace tavimo {

// The problems of a normal sheet in two columns of aligned cells, the first half down the left:
// the number, the first operand, the sign, the second operand, 「＝」 and the answer each in a
// cell of its own, numbers right-aligned in theirs, so that the signs, the last digits and the
// answers stand one under the other whatever the numbers are. Every cell is as wide as the widest
// number of the sheet needs.
struct NormalProblemGrid {
  double size = 0;  // of every text, in points
  int rowsPerColumn = 0;
  double rowPitch = 0;
  double firstRowTop = 0;
  double columnLeft[2] = {0, 0};
  // From the left of a column: the right edges of the number, the operands and the answer, and
  // the left edges of the sign and of 「＝」.
  double numberRight = 0;
  double firstRight = 0;
  double signLeft = 0;
  double secondRight = 0;
  double equalsLeft = 0;
  double answerRight = 0;
  // Where some division of the sheet leaves a remainder: the left edge of 「あまり」 after the
  // answer, and the right edge of the remainder; the cells are not there (0) otherwise.
  double remainderWordLeft = 0;
  double remainderRight = 0;
};

// Numbers are written in the face's half-width digits, which read as one number where full-width
// ones stand apart like single digits; digit is their advance, in ems of the face (half an em in
// a fixed-pitch Japanese face).
NormalProblemGrid NormalProblemGridOf(std::span<const Problem> problems, const PageBox& body,
                                      double scale, double digit);

// Places the problems in the body of the page; with answers, each answer in red in its cell, a
// division's remainder after it, and its check line under it, smaller, when the choices ask.
void PlaceNormalProblems(std::span<const Problem> problems, bool answers, const PageBox& body,
                         double scale, double digit, Page& page,
                         const ProblemChoices& choices = {});

}  // namespace tavimo

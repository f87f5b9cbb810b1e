#pragma once

#include <vector>

#include "core/operation.h"
#include "core/problem.h"
#include "core/problem_choices.h"

namespace tavimo {

// Whether a problem is of the type, as a teacher plans practice by it:
// - CarryOnes: the ones column carries and no other column does;
// - CarryTens: the tens column carries and no other column does;
// - CarryChain: a column carries into a column that carries again (95 + 8);
// - BorrowZero: a column borrows from a 0 digit of the first number, which borrows in turn
//   (503 − 7);
// - QuotientZero: the quotient has a 0 digit after its first (824 ÷ 4 = 206);
// - MultiplierZero: the second number has a 0 digit (56 × 30, 305 × 203).
// Columns carry with what they took from the column below. A problem of another operation is of
// none of its types.
bool IsOfType(const Problem& problem, ProblemType type);

// Whether the problem is of any of the types; every problem is when there are none.
bool IsOfAnyType(const Problem& problem, const std::vector<ProblemType>& types);

}  // namespace tavimo

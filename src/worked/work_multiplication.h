#pragma once

#include "core/worksheet_state.h"
#include "worked/worked_problem.h"

namespace tavimo {

// a × b for non-negative operands. With more than one non-zero multiplier digit: one partial
// product per non-zero digit, ending in that digit's column (its trailing zeros left out, so a 0
// in the multiplier moves the next row one more column), a rule, then their sum. Otherwise the key
// shows one row, the product: a one-digit multiplier, a multiplier like 10 or 200 whose partial
// product would repeat the product, and a 0 on either side, whose rows would all be zeros. A
// one-row product has the carries of the multiplicand times the multiplier's non-zero digit
// written small above the multiplicand's columns; the last carry is the product's leading digit.
WorkedProblem WorkMultiplication(Long a, Long b, const WorkedOptions& options);

}  // namespace tavimo

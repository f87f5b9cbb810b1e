#pragma once

#include "core/worksheet_state.h"
#include "worked/worked_problem.h"

namespace tavimo {

// dividend ÷ divisor for a divisor of 1 or more: the divisor left of the bracket, the dividend
// under its roof, the quotient on the roof from the first place where the divisor fits. Under the
// dividend, for each non-zero quotient digit: its product, a rule over the partial dividend, and
// the difference with the next digit brought down beside it. A 0 in the quotient skips
// かける・ひく: the next digit comes down onto the same line at once. Lines drop leading zeros (a
// difference of 0 is not written before a brought-down digit); the last line is the remainder, a
// single 0 when the division comes out exactly, and 「あまり R」 follows the quotient when it does
// not. A dividend smaller than the divisor (3 ÷ 7, or 0) gets the quotient 0 above its last digit
// and no work under it: like any 0 in the quotient it skips かける・ひく, and the dividend itself
// is what remains.
WorkedProblem WorkDivision(Long dividend, Long divisor);

}  // namespace tavimo

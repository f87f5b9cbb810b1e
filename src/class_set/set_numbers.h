#pragma once

#include <string>

#include "core/worksheet_state.h"

namespace tavimo {

// How a set's pages write numbers.

// A number in half-width digits, which read as one number where full-width ones stand apart like
// single digits.
std::u16string DigitsOf(Long value);

// 「（１）」: the number of a problem as the column sheets write it, in full-width digits.
std::u16string ProblemNumber(int number);

}  // namespace tavimo

#pragma once

#include <string>

#include "core/worksheet_state.h"

namespace tavimo {

// How a set's pages write numbers.

// 「（１）」: the number of a problem as the column sheets write it, in full-width digits.
std::u16string ProblemNumber(int number);

}  // namespace tavimo

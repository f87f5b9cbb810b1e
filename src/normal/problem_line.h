#pragma once

#include <string>

#include "core/worksheet_state.h"

namespace tavimo {

// The operator between the operands, with an ideographic space on either side.
std::u16string OperatorText(Integer opKind);

// "　　　（n）　a　＋　b　＝　" for the problem sheet.
std::u16string ProblemLine(int number, Long operandA, Integer opKind, Long operandB);

// The problem line followed by the result, for the answer sheet.
std::u16string AnswerLine(int number, Long operandA, Integer opKind, Long operandB, Long result);

}  // namespace tavimo

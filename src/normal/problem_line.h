#pragma once

#include <string>

#include "core/problem_choices.h"
#include "core/worksheet_state.h"

namespace tavimo {

// The operator between the operands, with an ideographic space on either side.
std::u16string OperatorText(Integer opKind);

// "　　　（n）　a　＋　b　＝　" for the problem sheet.
std::u16string ProblemLine(int number, Long operandA, Integer opKind, Long operandB);

// The problem line followed by the result, for the answer sheet; a division that does not come
// out exactly goes on with its remainder: "…＝　３　あまり　２".
std::u16string AnswerLine(int number, Long operandA, Integer opKind, Long operandB, Long result);

// What the answer sheet shows of a problem: its answer line and, for a division when the choices
// ask, its check line under it. Every problem takes three lines of the sheet, this and the breaks
// after it (BreaksAfterBlock): the check line stands in the first of the two empty lines under
// the answer, so that a full sheet keeps its height and its page.
std::u16string AnswerBlock(int number, Long operandA, Integer opKind, Long operandB, Long result,
                           const ProblemChoices& choices);

}  // namespace tavimo

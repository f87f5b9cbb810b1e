/*
 * Builds the text lines of a normal sheet. ProblemLine gives a problem sheet's line. AnswerLine
 * adds the result to it, and for a division also its remainder text. AnswerBlock adds a division's
 * check line under that when HasCheckLine says the choices ask for one. DivisionOf is the one test
 * both use to tell a division from other operations.
 */
#include "normal/problem_line.h"

#include <optional>

#include "core/division_answer.h"
#include "core/problem.h"
#include "core/sheet_text.h"

namespace tavimo {

std::u16string OperatorText(Integer opKind) {
  std::u16string text(3, u'　');
  text[1] = SignOfCode(opKind);
  return text;
}

std::u16string ProblemLine(int number, Long operandA, Integer opKind, Long operandB) {
  return u"　　　（" + FullWidthNumber(number) + u"）　" + FullWidthNumber(operandA) +
         OperatorText(opKind) + FullWidthNumber(operandB) + u"　＝　";
}

namespace {

// A division's problem, for its remainder and check; none for any other code.
std::optional<Problem> DivisionOf(Long operandA, Integer opKind, Long operandB) {
  // Only a division code gives a problem, so other operations get neither a remainder nor a check
  // line.
  if (OperationOfCode(opKind) != Operation::Division) return std::nullopt;
  return Problem{Operation::Division, operandA, operandB};
}

}  // namespace

std::u16string AnswerLine(int number, Long operandA, Integer opKind, Long operandB, Long result) {
  std::u16string line = ProblemLine(number, operandA, opKind, operandB) + FullWidthNumber(result);
  if (const auto division = DivisionOf(operandA, opKind, operandB)) {
    line += SheetRemainderText(*division);
  }
  return line;
}

std::u16string AnswerBlock(int number, Long operandA, Integer opKind, Long operandB, Long result,
                           const ProblemChoices& choices) {
  std::u16string block = AnswerLine(number, operandA, opKind, operandB, result);
  if (const auto division = DivisionOf(operandA, opKind, operandB);
      division && HasCheckLine(*division, choices)) {
    // The check line goes on the next line, after a CRLF.
    block += Joined({kCrLf, SheetCheckLine(number, *division)});
  }
  return block;
}

}  // namespace tavimo

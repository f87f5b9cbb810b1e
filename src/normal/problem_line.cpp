#include "normal/problem_line.h"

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

std::u16string AnswerLine(int number, Long operandA, Integer opKind, Long operandB, Long result) {
  return ProblemLine(number, operandA, opKind, operandB) + FullWidthNumber(result);
}

}  // namespace tavimo

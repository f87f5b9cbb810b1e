#include "column/answer_lines.h"

#include "core/problem.h"
#include "core/sheet_text.h"

namespace tavimo {

std::u16string ColumnAnswerLine(int number, Long operandA, char16_t operatorSign, Long operandB,
                                Long result) {
  return Spaces(3) + u"（" + FullWidthNumber(number) + u"）" + Spaces(1) +
         FullWidthNumber(operandA) + Spaces(1) + operatorSign + Spaces(1) +
         FullWidthNumber(operandB) + u"　＝　" + FullWidthNumber(result);
}

void AppendColumnAnswer(WorksheetState& s, SheetBoxes boxes, char16_t operatorSign) {
  boxes.answers = s.AnswerText + ColumnAnswerLine(s.ProblemCount, s.OperandA, operatorSign,
                                                  s.OperandB, s.ResultValue);
  s.AnswerText = boxes.answers + LineBreaks(3);
}

void AppendDivisionAnswer(WorksheetState& s, SheetBoxes boxes) {
  // The division line differs from the others only in its sign.
  AppendColumnAnswer(s, boxes, SignOf(Operation::Division));
}

}  // namespace tavimo

/*
 * Formats the answer-page lines of column sheets in full-width numbers and appends each one to the
 * worksheet's running answer text. AppendColumnAnswer adds a plain line followed by three breaks.
 * AppendDivisionAnswer adds a remainder and, when the choices ask for one, a check line.
 */
#include "column/answer_lines.h"

#include "core/division_answer.h"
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
  // answers gets the text without trailing breaks; AnswerText keeps three breaks for the next
  // problem.
  boxes.answers = s.AnswerText + ColumnAnswerLine(s.ProblemCount, s.OperandA, operatorSign,
                                                  s.OperandB, s.ResultValue);
  s.AnswerText = boxes.answers + LineBreaks(3);
}

void AppendDivisionAnswer(WorksheetState& s, SheetBoxes boxes, const ProblemChoices& choices) {
  const Problem division{Operation::Division, s.OperandA, s.OperandB};
  // The division line differs from the others in its sign, and in a remainder after the quotient.
  std::u16string answer = ColumnAnswerLine(s.ProblemCount, s.OperandA, SignOf(division.operation),
                                           s.OperandB, s.ResultValue) +
                          SheetRemainderText(division);
  if (HasCheckLine(division, choices)) {
    answer += Joined({kCrLf, SheetCheckLine(s.ProblemCount, division)});
  }
  boxes.answers = s.AnswerText + answer;
  // The spacing after a block depends on the block itself, since a check line makes it two lines.
  s.AnswerText = boxes.answers + BreaksAfterBlock(answer);
}

}  // namespace tavimo

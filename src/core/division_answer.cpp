/*
 * Builds a division's remainder text and check line from one number writer and one gap. The sheets
 * and a set's pages therefore share the words and their order.
 */
#include "core/division_answer.h"

#include "core/sheet_text.h"

namespace tavimo {

bool HasRemainder(const Problem& p) {
  // b is tested before RemainderOf runs, so a zero divisor never reaches it.
  return p.operation == Operation::Division && p.b != 0 && RemainderOf(p) != 0;
}

bool HasCheckLine(const Problem& p, const ProblemChoices& choices) {
  return choices.checkLine && p.operation == Operation::Division && p.b != 0;
}

std::u16string RemainderText(const Problem& p, NumberWriter number, std::u16string_view gap) {
  if (!HasRemainder(p)) return {};
  return Joined({gap, kRemainderWord, gap, number(RemainderOf(p))});
}

std::u16string CheckText(const Problem& p, NumberWriter number, std::u16string_view gap) {
  const std::u16string times(1, SignOf(Operation::Multiplication));
  // For 17 ÷ 5, with quotient 3 and remainder 2, this reads 5 × 3 ＋ 2 ＝ 17.
  std::u16string text = Joined({number(p.b), gap, times, gap, number(AnswerOf(p))});
  if (HasRemainder(p)) text += Joined({gap, u"＋", gap, number(RemainderOf(p))});
  return text + Joined({gap, u"＝", gap, number(p.a)});
}

std::u16string SheetRemainderText(const Problem& p) {
  return RemainderText(p, FullWidthNumber, u"　");
}

std::u16string SheetCheckLine(int number, const Problem& p) {
  // 「　　　（n）　」 is six characters and the number's digits; the word and its space take four.
  const int lead = 6 + DigitCount(number) - static_cast<int>(kCheckWord.size()) - 1;
  return Joined({Spaces(lead), kCheckWord, u"　", CheckText(p, FullWidthNumber, u"　")});
}

}  // namespace tavimo

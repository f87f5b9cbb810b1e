/*
 * Turns a set's settings into the two-line summary label. OperationWords names the operation.
 * RangeWords gives either a digit-pair caption or the typed bounds. CarryWords gives the carry or
 * borrow rule, or nothing for multiplication and division. SettingsSummary joins these, breaking
 * the line after the range.
 */
#include "ui/class_set_summary.h"

#include <optional>

#include "core/digit_pair.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

// Addition breaks out to the default after the switch.
std::u16string_view OperationWords(Operation operation) {
  switch (operation) {
    case Operation::Subtraction:
      return u"引き算";
    case Operation::Either:
      return u"足し引き（ランダム）";
    case Operation::Multiplication:
      return u"掛け算";
    case Operation::Division:
      return u"割り算";
    case Operation::Addition:
      break;
  }
  return u"足し算";
}

std::u16string RangeWords(const ClassSetSettings& s) {
  // A range mode that is a digit pair is shown by its caption. Otherwise the bounds are shown,
  // e.g. 1 and 20 give "1～20".
  if (const std::optional<DigitPair> pair = DigitPairOf(s.rangeMode)) {
    return DigitPairCaption(*pair);
  }
  return Joined({DigitsOf(s.minimum), u"～", DigitsOf(s.maximum)});
}

// Addition carries, subtraction borrows; multiplication and division have no such rule.
std::u16string CarryWords(const ClassSetSettings& s) {
  std::u16string_view what;
  switch (s.operation) {
    case Operation::Addition:
      what = u"繰り上がり";
      break;
    case Operation::Subtraction:
      what = u"繰り下がり";
      break;
    case Operation::Either:
      what = u"繰り上がり・繰り下がり";
      break;
    case Operation::Multiplication:
    case Operation::Division:
      return u"";
  }
  // Any rule other than None or Required reads as 混ぜる.
  const std::u16string_view rule = s.carryRule == CarryRule::None       ? u"無し"
                                   : s.carryRule == CarryRule::Required ? u"有り（1カ所以上）"
                                                                        : u"混ぜる";
  // The trailing full-width space separates the rule from the problem count that follows on the
  // second line.
  return Joined({what, u"：", rule, u"　"});
}

}  // namespace

std::u16string SettingsSummary(const ClassSetSettings& s) {
  return Joined({u"計算：", OperationWords(s.operation), u"　数：", RangeWords(s), u"\n",
                 CarryWords(s), u"1枚に", DigitsOf(s.problemsPerSheet), u"問"});
}

}  // namespace tavimo

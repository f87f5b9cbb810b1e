#include "ui/class_set_summary.h"

#include <array>

#include "core/sheet_text.h"

namespace tavimo {

namespace {

std::u16string_view OperationWords(SetOperation operation) {
  switch (operation) {
    case SetOperation::Subtract:
      return u"引き算";
    case SetOperation::AddSubtract:
      return u"足し引き（ランダム）";
    case SetOperation::Multiply:
      return u"掛け算";
    case SetOperation::Divide:
      return u"割り算";
    default:
      return u"足し算";
  }
}

std::u16string Number(int value) {
  return FromUtf8(std::to_string(value));
}

std::u16string RangeWords(const ClassSetSettings& s) {
  static constexpr std::array<std::u16string_view, 9> kPairs{u"1桁－2桁", u"2桁－1桁", u"2桁－2桁",
                                                             u"2桁－3桁", u"3桁－2桁", u"3桁－3桁",
                                                             u"3桁－4桁", u"4桁－3桁", u"4桁－4桁"};
  if (s.rangeMode >= 1 && s.rangeMode <= 9) {
    return std::u16string(kPairs[static_cast<std::size_t>(s.rangeMode - 1)]);
  }
  return Joined({Number(s.minimum), u"～", Number(s.maximum)});
}

// Addition carries, subtraction borrows; multiplication and division have no such rule.
std::u16string CarryWords(const ClassSetSettings& s) {
  std::u16string_view what;
  switch (s.operation) {
    case SetOperation::Add:
      what = u"繰り上がり";
      break;
    case SetOperation::Subtract:
      what = u"繰り下がり";
      break;
    case SetOperation::AddSubtract:
      what = u"繰り上がり・繰り下がり";
      break;
    default:
      return u"";
  }
  const std::u16string_view rule = s.carryMode == kCarryNone       ? u"無し"
                                   : s.carryMode == kCarryRequired ? u"有り（1カ所以上）"
                                                                   : u"混ぜる";
  return Joined({what, u"：", rule, u"　"});
}

}  // namespace

std::u16string SettingsSummary(const ClassSetSettings& s) {
  return Joined({u"計算：", OperationWords(s.operation), u"　数：", RangeWords(s), u"\n",
                 CarryWords(s), u"1枚に", Number(s.problemsPerSheet), u"問"});
}

}  // namespace tavimo

#include "ui/drill_messages.h"

#include "class_set/sheet_code.h"
#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {

namespace {

std::u16string Number(long long value) {
  return FromUtf8(std::to_string(value));
}

}  // namespace

std::u16string DrillRefusalMessage(const DrillFault& fault) {
  switch (fault.kind) {
    case DrillFault::Kind::MixedGrid:
      return u"百ます計算は、たし算・ひき算・かけ算・わり算のどれか1つで作ります。";
    case DrillFault::Kind::NoDan:
      return u"九九の段を1つ以上えらんでください。";
    case DrillFault::Kind::WeakFactsOnAllFacts:
      return u"「全部を1枚に」はどの九九も1回ずつなので、まちがえやすい九九を多めに出せません。"
             u"どちらかをやめてください。";
    case DrillFault::Kind::Days:
      return Joined({u"同じ問題の枚数は1から", Number(kMaxSheets), u"までの数で入れてください。"});
    case DrillFault::Kind::TooManySheets:
      return Joined({Number(fault.pupils), u"人に", Number(fault.days), u"枚ずつでは",
                     Number(static_cast<long long>(fault.pupils) * fault.days),
                     u"枚になります。1度に作れるのは", Number(kMaxSheets),
                     u"枚までです。人数か枚数をへらしてください。"});
  }
  return {};
}

}  // namespace tavimo

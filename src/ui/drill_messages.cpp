/*
 * Turns a DrillFault into the Japanese status sentence that says what to change. Only the two
 * count faults build their text at run time, from kMaxSheets and the fault's pupil and day counts.
 */
#include "ui/drill_messages.h"

#include "class_set/sheet_code.h"
#include "core/sheet_text.h"

namespace tavimo {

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
      return Joined(
          {u"同じ問題の枚数は1から", DigitsOf(kMaxSheets), u"までの数で入れてください。"});
    case DrillFault::Kind::TooManySheets:
      // The product is widened to 64 bits before multiplying, so large counts cannot overflow; for
      // example, 40 pupils at 30 sheets each reads as 1200.
      return Joined({DigitsOf(fault.pupils), u"人に", DigitsOf(fault.days), u"枚ずつでは",
                     DigitsOf(static_cast<std::int64_t>(fault.pupils) * fault.days),
                     u"枚になります。1度に作れるのは", DigitsOf(kMaxSheets),
                     u"枚までです。人数か枚数をへらしてください。"});
  }
  return {};
}

}  // namespace tavimo

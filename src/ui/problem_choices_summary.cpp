/*
 * Builds the short text of the problem choices that a sheet of the given operation follows. Each
 * part that applies is built in a fixed order, empty parts are dropped, and the rest are joined by
 * full-width spaces.
 */
#include "ui/problem_choices_summary.h"

#include <string>
#include <vector>

#include "core/sheet_text.h"
#include "ui/problem_choices_layout.h"

namespace tavimo {

namespace {

std::u16string BoundsWords(std::u16string_view what, const std::optional<NumberBounds>& bounds) {
  // Unset bounds give an empty part, which the join below skips.
  if (!bounds) return u"";
  return Joined({what, u"：", DigitsOf(bounds->minimum), u"～", DigitsOf(bounds->maximum)});
}

// A type's caption without the operation in brackets after it.
std::u16string_view TypeWords(ProblemType type) {
  const std::u16string_view caption = ProblemTypeCaption(type);
  return caption.substr(0, caption.find(u'（'));
}

}  // namespace

std::u16string ProblemChoicesSummary(const ProblemChoices& c, Operation operation) {
  std::vector<std::u16string> parts;
  // The remainder and check line count only for division; RemainderRule::None adds nothing.
  if (operation == Operation::Division) {
    if (c.remainder == RemainderRule::Every) parts.emplace_back(u"あまり：全部あり");
    if (c.remainder == RemainderRule::Mixed) parts.emplace_back(u"あまり：混ぜる");
    if (c.checkLine) parts.emplace_back(u"確かめの式");
  }
  std::u16string types;
  // Types that don't fit the operation are left out. The first that fits is prefixed 型：, and later
  // ones are joined by ・, e.g. 型：商の途中に0が立つ.
  for (ProblemType type : c.types) {
    if (!TypeFits(type, operation)) continue;
    types += Joined({types.empty() ? u"型：" : u"・", TypeWords(type)});
  }
  if (!types.empty()) parts.push_back(types);
  parts.push_back(BoundsWords(u"1つ目", c.firstNumber));
  parts.push_back(BoundsWords(u"2つ目", c.secondNumber));
  parts.push_back(BoundsWords(u"答え", c.answer));
  if (c.noRepeatOnSheet) parts.emplace_back(u"1枚に同じ問題なし");
  if (c.noTrivialProblems) parts.emplace_back(u"簡単すぎる問題なし");
  std::u16string summary;
  for (const std::u16string& part : parts) {
    if (part.empty()) continue;
    if (!summary.empty()) summary += u"　";
    summary += part;
  }
  return summary;
}

}  // namespace tavimo

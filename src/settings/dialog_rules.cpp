#include "settings/dialog_rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/sheet_text.h"
#include "settings/box_number.h"

namespace tavimo {

namespace {

constexpr std::array<std::string_view, 10> kRangeOptions{
    "Option8",  "Option11", "Option12", "Option13", "Option14",
    "Option15", "Option16", "Option17", "Option18", "Option19"};

// Pairs whose first number has fewer digits than the second: no subtraction or division there.
constexpr std::array<std::string_view, 3> kShortFirstPairs{"Option11", "Option14", "Option17"};
constexpr std::string_view kFourByFourPair = "Option19";

std::optional<int> NumberIn(const SettingsDialog& dialog, std::string_view box) {
  const BoxNumber number = ReadBoxNumber(dialog.Text(box));
  if (!number.IsNumber()) return std::nullopt;
  return number.value;
}

bool MaximumBelow(const SettingsDialog& dialog, int limit) {
  const auto maximum = NumberIn(dialog, "Text2");
  return maximum && *maximum < limit;
}

// The pairs closed to an operation: none, the three short-first pairs, or those and "4桁－4桁"
// (column division, whose divisor must fit left of the bracket).
std::vector<std::string_view> ClosedPairs(const SettingsDialog& dialog,
                                          std::string_view operation) {
  std::vector<std::string_view> closed;
  if (operation == "Option3" || operation == "Option6") return closed;
  closed.assign(kShortFirstPairs.begin(), kShortFirstPairs.end());
  if (operation == "Option7" && dialog.Kind() == SheetKind::Column) closed.push_back(kFourByFourPair);
  return closed;
}

// The raise of the maximum that "有り（1カ所以上）" asks of the selected operation.
void RaiseMaximumForCarry(SettingsDialog& dialog) {
  if (dialog.IsSelected("Option3") && MaximumBelow(dialog, 5)) dialog.SetText("Text2", u"5");
  if (dialog.IsSelected("Option4") && MaximumBelow(dialog, 10)) dialog.SetText("Text2", u"10");
  if (dialog.IsSelected("Option5") && MaximumBelow(dialog, 10)) dialog.SetText("Text2", u"10");
}

}  // namespace

void ApplyOperationRule(SettingsDialog& dialog, std::string_view operation) {
  const std::vector<std::string_view> closed = ClosedPairs(dialog, operation);
  for (std::string_view pair : closed) {
    if (dialog.IsSelected(pair)) {
      dialog.Select("Option8");
      break;
    }
  }
  const bool carryRuleApplies = operation != "Option6" && operation != "Option7";
  if (!carryRuleApplies) dialog.Select("Option1");
  for (std::string_view pair : kRangeOptions) {
    if (pair == "Option8") continue;
    const bool isClosed = std::find(closed.begin(), closed.end(), pair) != closed.end();
    dialog.SetEnabled(pair, !isClosed);
  }
  for (std::string_view control : {"Frame3", "Option1", "Option2", "Option20"}) {
    dialog.SetEnabled(control, carryRuleApplies);
  }
  if (carryRuleApplies && dialog.IsSelected("Option20") && dialog.IsSelected("Option8")) {
    RaiseMaximumForCarry(dialog);
  }
}

void ApplyMaximumRule(SettingsDialog& dialog) {
  if (dialog.IsSelected("Option8")) RaiseMaximumForCarry(dialog);
}

void SelectFreeRange(SettingsDialog& dialog) { dialog.Select("Option8"); }

void ApplyMinimumBoxRule(SettingsDialog& dialog) {
  const BoxNumber minimum = ReadBoxNumber(dialog.Text("Text1"));
  if (dialog.Text("Text1").size() > 4 || minimum.reading == BoxNumber::Reading::OutOfRange) {
    dialog.SetText("Text1", u"1");
    return;
  }
  if (!minimum.IsNumber()) return;
  const auto maximum = NumberIn(dialog, "Text2");
  if (maximum && *maximum < minimum.value) {
    dialog.SetText("Text1", u"1");
  } else if (minimum.value < 0) {
    dialog.SetText("Text1", u"0");
  }
}

void ApplyMaximumBoxRule(SettingsDialog& dialog) {
  const BoxNumber maximum = ReadBoxNumber(dialog.Text("Text2"));
  if (dialog.Text("Text2").size() > 4 || maximum.reading == BoxNumber::Reading::OutOfRange) {
    dialog.SetText("Text2", u"9999");
  } else if (maximum.IsNumber() && maximum.value < 0) {
    dialog.SetText("Text2", u"9");
  }
  if (dialog.IsSelected("Option20") && MaximumBelow(dialog, 5)) dialog.SetText("Text2", u"5");
}

void ShowSettingsOfState(SettingsDialog& dialog, WorksheetState& state) {
  if (state.OpChoice == kChoiceRandomAddSubtract) {
    dialog.Select("Option5");
  } else if (state.OpChoice == kChoiceFixed && state.OpKind == kOpMultiply) {
    dialog.Select("Option6");
  } else if (state.OpChoice == kChoiceFixed && state.OpKind == kOpDivide) {
    dialog.Select("Option7");
  } else if (state.OpChoice == kChoiceFixed && state.OpKind == kOpSubtract) {
    dialog.Select("Option4");
  } else {
    dialog.Select("Option3");
  }
  if (state.RangeMode >= 0 && state.RangeMode <= 9) dialog.Select(kRangeOptions[state.RangeMode]);
  if (dialog.Kind() == SheetKind::Normal && state.ProblemLimit == 12) {
    dialog.Select("Option9");
  } else {
    dialog.Select("Option10");
  }
  if (state.CarryMode == kCarryNone) {
    dialog.Select("Option2");
  } else if (state.CarryMode == kCarryRequired) {
    dialog.Select("Option20");
  } else {
    dialog.Select("Option1");
  }
  if (state.RangeMin + state.RangeSpan <= 0) {
    state.RangeMin = 1;
    state.RangeSpan = 9;
  }
  const int maximum = state.RangeMin + state.RangeSpan - 1;
  dialog.SetText("Text1", FromUtf8(std::to_string(state.RangeMin)));
  dialog.SetText("Text2", FromUtf8(std::to_string(maximum)));
}

void ShowTitleOfState(SettingsDialog& dialog, const WorksheetState& state) {
  if (!state.ProblemText.empty()) dialog.SetText("Text3", state.PrintTitle);
}

}  // namespace tavimo

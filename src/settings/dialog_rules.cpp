/*
 * Keeps the settings dialog's options and range boxes consistent as the user acts on it, and loads
 * them from the state when it opens. The operation rule works out which digit-count pairs the
 * chosen operation closes on this kind of sheet, moves a closed selection to the free range, and
 * enables or disables the pairs and the carry frame to match. The box rules correct the minimum
 * and maximum as each loses focus, and the carry rule raises a free range's maximum that is too
 * small. Because Select also runs an option's rule, a selection made here may set off further
 * rules.
 */
#include "settings/dialog_rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/digit_pair.h"
#include "core/operation.h"
#include "core/sheet_settings.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "settings/box_number.h"
#include "settings/settings_dialog_controls.h"

namespace tavimo {

namespace {

// The operation an operation option (Option3 .. Option7) stands for.
Operation OperationOfOption(std::string_view option) {
  // Any option not matched here, Option3 among them, maps to addition.
  if (option == settings_dialog::kSubtraction) return Operation::Subtraction;
  if (option == settings_dialog::kRandomAddSubtract) return Operation::Either;
  if (option == settings_dialog::kMultiplication) return Operation::Multiplication;
  if (option == settings_dialog::kDivision) return Operation::Division;
  return Operation::Addition;
}

// The option that stands for an operation.
std::string_view OperationOption(Operation operation) {
  switch (operation) {
    // Addition falls through to the return after the switch.
    case Operation::Addition:
      break;
    case Operation::Subtraction:
      return settings_dialog::kSubtraction;
    case Operation::Either:
      return settings_dialog::kRandomAddSubtract;
    case Operation::Multiplication:
      return settings_dialog::kMultiplication;
    case Operation::Division:
      return settings_dialog::kDivision;
  }
  return settings_dialog::kAddition;
}

// Only a Number reading counts; empty, non-numeric and out-of-range boxes give no value.
std::optional<int> NumberIn(const SettingsDialog& dialog, std::string_view box) {
  const BoxNumber number = ReadBoxNumber(dialog.Text(box));
  if (!number.IsNumber()) return std::nullopt;
  return number.value;
}

bool MaximumBelow(const SettingsDialog& dialog, int limit) {
  const auto maximum = NumberIn(dialog, settings_dialog::kMaximum);
  // A box without a number is never below the limit, so rules using this leave it alone.
  return maximum && *maximum < limit;
}

// The options of the digit pairs that the operation cannot take on this kind of sheet.
std::vector<std::string_view> ClosedPairs(const SettingsDialog& dialog, Operation operation) {
  std::vector<std::string_view> closed;
  for (const DigitPair& pair : kDigitPairs) {
    // Any closure other than Open counts as closed; the list holds the option names, not the
    // pairs.
    if (ClosureOf(pair, operation, dialog.Kind()) != PairClosure::Open)
      closed.push_back(settings_dialog::RangeOption(pair.rangeMode));
  }
  return closed;
}

// The raise of the maximum that "有り（1カ所以上）" asks of the selected operation.
void RaiseMaximumForCarry(SettingsDialog& dialog) {
  // Addition needs a maximum of at least 5, subtraction and random add/subtract at least 10; a
  // smaller readable maximum is replaced, so 3 becomes 5 under addition.
  if (dialog.IsSelected(settings_dialog::kAddition) && MaximumBelow(dialog, 5))
    dialog.SetText(settings_dialog::kMaximum, u"5");
  if (dialog.IsSelected(settings_dialog::kSubtraction) && MaximumBelow(dialog, 10))
    dialog.SetText(settings_dialog::kMaximum, u"10");
  if (dialog.IsSelected(settings_dialog::kRandomAddSubtract) && MaximumBelow(dialog, 10))
    dialog.SetText(settings_dialog::kMaximum, u"10");
}

}  // namespace

void ApplyOperationRule(SettingsDialog& dialog, std::string_view operation) {
  const Operation chosen = OperationOfOption(operation);
  const std::vector<std::string_view> closed = ClosedPairs(dialog, chosen);
  // The loop stops at the first selected closed pair, moving the selection to the free range.
  for (std::string_view pair : closed) {
    if (dialog.IsSelected(pair)) {
      dialog.Select(settings_dialog::kFreeRange);
      break;
    }
  }
  const bool carryRuleApplies = HasCarryRule(chosen);
  // An operation without a carry rule has its carry choice reset to 混ぜる before the carry controls
  // are disabled.
  if (!carryRuleApplies) dialog.Select(settings_dialog::kCarryMixed);
  for (std::string_view pair : settings_dialog::kDigitPairs) {
    const bool isClosed = std::find(closed.begin(), closed.end(), pair) != closed.end();
    dialog.SetEnabled(pair, !isClosed);
  }
  for (std::string_view control : {settings_dialog::kCarryFrame, settings_dialog::kCarryMixed,
                                   settings_dialog::kCarryNone, settings_dialog::kCarryRequired}) {
    dialog.SetEnabled(control, carryRuleApplies);
  }
  // The maximum is raised only while 有り and the free range are both selected, and only for an
  // operation with a carry rule.
  if (carryRuleApplies && dialog.IsSelected(settings_dialog::kCarryRequired) &&
      dialog.IsSelected(settings_dialog::kFreeRange)) {
    RaiseMaximumForCarry(dialog);
  }
}

void ApplyMaximumRule(SettingsDialog& dialog) {
  if (dialog.IsSelected(settings_dialog::kFreeRange)) RaiseMaximumForCarry(dialog);
}

void SelectFreeRange(SettingsDialog& dialog) {
  dialog.Select(settings_dialog::kFreeRange);
}

void ApplyMinimumBoxRule(SettingsDialog& dialog) {
  const BoxNumber minimum = ReadBoxNumber(dialog.Text(settings_dialog::kMinimum));
  // Text longer than four characters, spaces and sign included, or beyond 16 bits resets the
  // minimum to 1 first: "-5000" becomes 1, not 0.
  if (dialog.Text(settings_dialog::kMinimum).size() > 4 ||
      minimum.reading == BoxNumber::Reading::OutOfRange) {
    dialog.SetText(settings_dialog::kMinimum, u"1");
    return;
  }
  // Empty or non-numeric text is left as typed, for 完了 to replace with its default.
  if (!minimum.IsNumber()) return;
  const auto maximum = NumberIn(dialog, settings_dialog::kMaximum);
  // A minimum above a readable maximum goes back to 1 (minimum 8 with maximum 5 gives 1);
  // otherwise a negative minimum becomes 0.
  if (maximum && *maximum < minimum.value) {
    dialog.SetText(settings_dialog::kMinimum, u"1");
  } else if (minimum.value < 0) {
    dialog.SetText(settings_dialog::kMinimum, u"0");
  }
}

void ApplyMaximumBoxRule(SettingsDialog& dialog) {
  const BoxNumber maximum = ReadBoxNumber(dialog.Text(settings_dialog::kMaximum));
  // Too long or too large gives 9999, a negative maximum 9; then with 有り selected a maximum under
  // 5 is raised to 5 whatever the operation.
  if (dialog.Text(settings_dialog::kMaximum).size() > 4 ||
      maximum.reading == BoxNumber::Reading::OutOfRange) {
    dialog.SetText(settings_dialog::kMaximum, u"9999");
  } else if (maximum.IsNumber() && maximum.value < 0) {
    dialog.SetText(settings_dialog::kMaximum, u"9");
  }
  if (dialog.IsSelected(settings_dialog::kCarryRequired) && MaximumBelow(dialog, 5))
    dialog.SetText(settings_dialog::kMaximum, u"5");
}

void ShowSettingsOfState(SettingsDialog& dialog, WorksheetState& state) {
  dialog.Select(OperationOption(SettingsOf(state, dialog.Kind()).operation));
  // A range mode outside 0 to 9 leaves the range options as they are.
  if (state.RangeMode >= 0 && state.RangeMode <= 9)
    dialog.Select(settings_dialog::RangeOption(state.RangeMode));
  // Twelve problems is offered only on a normal sheet; a column dialog always shows fifteen.
  if (dialog.Kind() == SheetKind::Normal && state.ProblemLimit == 12) {
    dialog.Select(settings_dialog::kTwelveProblems);
  } else {
    dialog.Select(settings_dialog::kFifteenProblems);
  }
  if (state.CarryMode == kCarryNone) {
    dialog.Select(settings_dialog::kCarryNone);
  } else if (state.CarryMode == kCarryRequired) {
    dialog.Select(settings_dialog::kCarryRequired);
  } else {
    dialog.Select(settings_dialog::kCarryMixed);
  }
  // A minimum plus span that is not positive gives 1 to 9: both 0 become 1 and 9.
  if (state.RangeMin + state.RangeSpan <= 0) {
    state.RangeMin = 1;
    state.RangeSpan = 9;
  }
  // The maximum shown is minimum + span - 1: RangeMin 3 with RangeSpan 5 shows 3 and 7.
  const int maximum = state.RangeMin + state.RangeSpan - 1;
  dialog.SetText(settings_dialog::kMinimum, FromUtf8(std::to_string(state.RangeMin)));
  dialog.SetText(settings_dialog::kMaximum, FromUtf8(std::to_string(maximum)));
}

void ShowTitleOfState(SettingsDialog& dialog, const WorksheetState& state) {
  // With no problem text yet, the title box keeps what it had.
  if (!state.ProblemText.empty()) dialog.SetText(settings_dialog::kTitle, state.PrintTitle);
}

}  // namespace tavimo

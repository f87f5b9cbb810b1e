#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/operand_rules.h"
#include "core/operation.h"
#include "core/sheet_header.h"
#include "core/sheet_settings.h"
#include "core/worksheet_state.h"

namespace tavimo {

// A class set's settings: a sheet's, and the title printed on each sheet.
struct ClassSetSettings : SheetSettings {
  std::u16string title;  // printed only; no part of what is drawn nor of the code

  bool operator==(const ClassSetSettings&) const = default;
};

// What the teacher asks of the whole set; each is on unless turned off.
struct SetChoices {
  bool noRepeatOnSheet = true;
  bool noRepeatInSet = true;
  // No 0 or 1 to multiply, no 0 to add or take away, no division by 1 and no 0 ÷ n: every one
  // of them has an answer the pupil reads off without working.
  bool noTrivialProblems = true;

  bool operator==(const SetChoices&) const = default;
};

// The settings as "完了" left them in the state, on a sheet of the given kind.
ClassSetSettings ClassSetSettingsOf(const WorksheetState& state, SheetKind kind);

// The operations that the problems take: one, or addition and subtraction for
// "足し引き（ランダム）".
bool IsMixedAddSubtract(Operation operation);
std::span<const Operation> ProblemOperationsOf(Operation operation);

// The state that the drawing rules read for one operation of the settings.
WorksheetState DrawingStateOf(const ClassSetSettings& settings, Operation problemOperation);

// Column sheets keep the divisor to three digits, as a column press does.
DrawRules DrawRulesOf(const ClassSetSettings& settings);

// Short names for files and the command line: "add", "sub", "mixed", "mul", "div".
std::string_view OperationName(Operation operation);
std::optional<Operation> OperationNamed(std::string_view name);

}  // namespace tavimo

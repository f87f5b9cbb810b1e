#pragma once

#include <span>

#include "class_set/class_set_settings.h"
#include "core/operand_rules.h"
#include "core/operation.h"
#include "core/worksheet_state.h"

namespace tavimo {

// What the draw of a class set reads, one operation at a time, as a press of "次へ" reads it.

// The operations that the problems take: one, or addition and subtraction for
// "足し引き（ランダム）".
bool IsMixedAddSubtract(Operation operation);
std::span<const Operation> ProblemOperationsOf(Operation operation);

// The state that the drawing rules read for one operation of the settings.
WorksheetState DrawingStateOf(const ClassSetSettings& settings, Operation problemOperation);

// Column sheets keep the divisor to three digits, as a column press does.
DrawRules DrawRulesOf(const ClassSetSettings& settings);

}  // namespace tavimo

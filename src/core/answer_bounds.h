#pragma once

#include <optional>

#include "core/problem.h"
#include "core/problem_choices.h"

namespace tavimo {

// Whether the problem's answer (a division's quotient) lies within the bounds; with none, any does.
bool AnswerWithin(const std::optional<NumberBounds>& bounds, const Problem& problem);

// The second numbers b, from low to high, that give a problem a (op) b an answer within the bounds
// (before the operation's own rules: a divisor of 0, a subtraction below 0). Empty when high < low;
// either end may lie beyond 0 .. 9999.
struct SecondNumbers {
  Long low, high;
};

SecondNumbers SecondsWithAnswerWithin(Operation operation, Long a, const NumberBounds& bounds);

}  // namespace tavimo

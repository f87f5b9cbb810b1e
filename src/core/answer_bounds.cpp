/*
 * Checks a problem's answer against optional bounds, and inverts each operation around the first
 * number a to give the range of second numbers whose answers stay within the bounds. A range whose
 * high end is below its low end means no second number fits.
 */
#include "core/answer_bounds.h"

namespace tavimo {

namespace {

constexpr Long kAnyNumber = 9999;

Long CeilingOfQuotient(Long numerator, Long denominator) {
  return (numerator + denominator - 1) / denominator;
}

}  // namespace

bool AnswerWithin(const std::optional<NumberBounds>& bounds, const Problem& problem) {
  if (!bounds) return true;
  const Long answer = AnswerOf(problem);
  return answer >= bounds->minimum && answer <= bounds->maximum;
}

SecondNumbers SecondsWithAnswerWithin(Operation operation, Long a, const NumberBounds& bounds) {
  const Long low = bounds.minimum, high = bounds.maximum;
  switch (operation) {
    case Operation::Addition:
      return {low - a, high - a};
    case Operation::Subtraction:
      return {a - high, a - low};
    case Operation::Multiplication:
      // Every product of 0 is 0, so any b fits when low is 0; otherwise the range {1, 0} is empty.
      if (a == 0) return low == 0 ? SecondNumbers{0, kAnyNumber} : SecondNumbers{1, 0};
      // Example: a of 7 with bounds 10 to 30 gives b from (10 + 6) / 7 = 2 to 30 / 7 = 4, so the
      // products are 14, 21 and 28.
      return {CeilingOfQuotient(low, a), high / a};
    case Operation::Division:
      // a ÷ b is at most high exactly when b > a ÷ (high + 1), at least low when b ≤ a ÷ low.
      return {a / (high + 1) + 1, low == 0 ? kAnyNumber : a / low};
    case Operation::Either:
      break;
  }
  return {1, 0};
}

}  // namespace tavimo

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/problem_choices.h"

namespace tavimo {

// The largest number a bound's box takes, as the settings dialogs' ranges.
inline constexpr int kLargestBound = 9999;

// Why a pair of boxes gives no range.
enum class BoundsFault {
  None,
  NotANumber,          // a box holds something other than a whole number
  OutOfRange,          // a box holds a whole number beyond 0 to kLargestBound
  MinimumAboveMaximum  // minimum and maximum the other way round
};

struct BoundsReading {
  std::optional<NumberBounds> bounds;  // none when both boxes are empty, or at a fault
  BoundsFault fault = BoundsFault::None;
  NumberBounds read;  // the numbers as read, for a message about the wrong order
};

// A range from its two boxes: both empty keep the settings' range (none); one empty leaves that
// end open (0 or kLargestBound).
BoundsReading ReadBounds(std::u16string_view minimum, std::u16string_view maximum);

// What the boxes show for a range: empty for none.
std::u16string BoxTextOf(const std::optional<NumberBounds>& bounds, bool maximum);

}  // namespace tavimo

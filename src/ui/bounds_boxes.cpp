/*
 * Turns the texts of a minimum box and a maximum box into an optional number range, or into a
 * fault naming why there is none, and turns a range back into box text. Each box is read on its
 * own, and a fault in the minimum box is reported before one in the maximum box. An empty end is
 * filled with 0 or kLargestBound, and two empty boxes give no range.
 */
#include "ui/bounds_boxes.h"

#include <string>

#include "core/sheet_text.h"
#include "output/page_layout.h"
#include "settings/box_number.h"

namespace tavimo {

namespace {

struct BoxReading {
  bool empty = true;
  BoundsFault fault = BoundsFault::None;
  int value = 0;
};

BoxReading ReadBox(std::u16string_view text) {
  if (!IsInked(text)) return {};
  const BoxNumber number = ReadBoxNumber(text);
  // Text with ink that still reads as empty counts as not a number, not as an empty box.
  if (number.reading == BoxNumber::Reading::Empty) return {false, BoundsFault::NotANumber, 0};
  if (!number.IsNumber() || number.value < 0 || number.value > kLargestBound) {
    return {false, BoundsFault::OutOfRange, 0};
  }
  return {false, BoundsFault::None, number.value};
}

}  // namespace

BoundsReading ReadBounds(std::u16string_view minimum, std::u16string_view maximum) {
  const BoxReading low = ReadBox(minimum);
  const BoxReading high = ReadBox(maximum);
  BoundsReading reading;
  for (const BoxReading& box : {low, high}) {
    if (box.fault != BoundsFault::None) {
      reading.fault = box.fault;
      return reading;
    }
  }
  if (low.empty && high.empty) return reading;
  // For example, an empty minimum and a maximum of "50" give 0 to 50. Minimum "30" with maximum
  // "10" gives the fault below: read holds 30 and 10, and bounds stays empty.
  reading.read = {low.empty ? 0 : low.value, high.empty ? kLargestBound : high.value};
  if (reading.read.minimum > reading.read.maximum) {
    reading.fault = BoundsFault::MinimumAboveMaximum;
    return reading;
  }
  reading.bounds = reading.read;
  return reading;
}

std::u16string BoxTextOf(const std::optional<NumberBounds>& bounds, bool maximum) {
  if (!bounds) return u"";
  return DigitsOf(maximum ? bounds->maximum : bounds->minimum);
}

}  // namespace tavimo

#pragma once

#include <string_view>

#include "core/worksheet_state.h"

namespace tavimo {

// A range box read as a 16-bit number.
struct BoxNumber {
  enum class Reading {
    Empty,       // empty, or no whole number at all ("abc", "1.5", "-"): waits for its default
    Number,      // a whole number that fits
    OutOfRange,  // a whole number too large for 16 bits: corrected like an over-long box
  };
  Reading reading = Reading::Empty;
  Integer value = 0;

  bool IsNumber() const { return reading == Reading::Number; }
};

// Reads ASCII or full-width digits (as a Japanese input method types them), with an optional sign
// and surrounding spaces, as one whole number.
BoxNumber ReadBoxNumber(std::u16string_view text);

}  // namespace tavimo

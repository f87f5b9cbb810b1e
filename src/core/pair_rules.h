#pragma once

#include <array>
#include <cstdint>

#include "core/worksheet_state.h"

namespace tavimo {

// The four decimal places of an operand, ones first; places beyond its length are 0.
using Places = std::array<int, 4>;

constexpr Places PlacesOf(Long value) {
  return {static_cast<int>(value % 10), static_cast<int>(value / 10 % 10),
          static_cast<int>(value / 100 % 10), static_cast<int>(value / 1000 % 10)};
}

// The four places packed one to a byte (ones in the lowest), for every operand 0 .. 9999, so that
// the carry and borrow tests of an attempt cost a few instructions.
inline constexpr auto kPackedPlaces = [] {
  std::array<std::uint32_t, 10000> packed{};
  for (std::uint32_t value = 0; value < 10000; ++value) {
    packed[value] =
        value % 10 | (value / 10 % 10) << 8 | (value / 100 % 10) << 16 | (value / 1000 % 10) << 24;
  }
  return packed;
}();

// Some place of the sum reaches 10: each byte holds at most 18, and adding 6 makes it reach 16
// exactly when it reached 10.
constexpr bool HasCarry(Long a, Long b) {
  const std::uint32_t sums = kPackedPlaces[a] + kPackedPlaces[b] + 0x06060606u;
  return (sums & 0x10101010u) != 0;
}

// Some place of the first operand is smaller: each byte becomes 16 + a − b, which stays below 16
// exactly when a < b, and never borrows from the next byte.
constexpr bool HasBorrow(Long a, Long b) {
  const std::uint32_t differences = (kPackedPlaces[a] | 0x10101010u) - kPackedPlaces[b];
  return (differences & 0x10101010u) != 0x10101010u;
}

}  // namespace tavimo

#pragma once

#include <array>

#include "core/worksheet_state.h"

namespace tavimo {

// The four decimal places of an operand, ones first; places beyond its length are 0.
using Places = std::array<int, 4>;

constexpr Places PlacesOf(Long value) {
  return {static_cast<int>(value % 10), static_cast<int>(value / 10 % 10),
          static_cast<int>(value / 100 % 10), static_cast<int>(value / 1000 % 10)};
}

// Some place of the sum reaches 10.
constexpr bool HasCarry(const Places& a, const Places& b) {
  for (std::size_t place = 0; place < 4; ++place) {
    if (a[place] + b[place] >= 10) return true;
  }
  return false;
}

// Some place of the first operand is smaller than that of the second.
constexpr bool HasBorrow(const Places& a, const Places& b) {
  for (std::size_t place = 0; place < 4; ++place) {
    if (a[place] < b[place]) return true;
  }
  return false;
}

// "有り（1カ所以上）" asks for a carry or borrow, "無し" forbids every one.
constexpr bool MeetsCarryMode(Integer carryMode, bool happened) {
  return carryMode == kCarryRequired ? happened : !happened;
}

}  // namespace tavimo

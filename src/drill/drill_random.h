#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/random_source.h"

namespace tavimo {

// The program's generator for one drawing of a drill: a seed and a stream number (a grid's
// number, a round of the times table) give the same numbers on every machine, and different
// streams of one seed differ.
class DrillRandom {
 public:
  DrillRandom(std::uint64_t seed, std::uint64_t stream)
      : random_(clock_, seed * 0x100000000ULL + stream) {}
  DrillRandom(const DrillRandom&) = delete;
  DrillRandom& operator=(const DrillRandom&) = delete;

  RandomSource& Source() { return random_; }

 private:
  CountingClock clock_;
  RandomSource random_;
};

// Fisher–Yates, from the program's generator: std::shuffle's order differs between libraries.
template <typename T>
void Shuffle(std::vector<T>& items, RandomSource& random) {
  for (std::size_t i = items.size(); i > 1; --i) {
    const auto j = static_cast<std::size_t>(random.Draw(0, static_cast<std::int32_t>(i)));
    std::swap(items[i - 1], items[j]);
  }
}

}  // namespace tavimo

/*
 * Builds the run's generator. A seeded run pairs its seed with a counting clock; an unseeded run
 * pairs an unpredictable seed with the wall clock.
 */
#include "core/random_source.h"

#include <chrono>
#include <random>

namespace tavimo {

std::uint64_t SystemClock::Read() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch() /
                                    std::chrono::nanoseconds(1));
}

std::uint64_t UnpredictableSeed() {
  std::random_device device;
  // Two 32-bit entropy draws fill the high and low halves, and the nanosecond clock is XORed over
  // both.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ SystemClock().Read();
}

namespace {

std::unique_ptr<Clock> ClockFor(const std::optional<std::uint64_t>& seed) {
  if (seed) return std::make_unique<CountingClock>();
  return std::make_unique<SystemClock>();
}

}  // namespace

// clock_ is declared before random_, so the clock exists when random_ binds its reference to it.
RunRandom::RunRandom(std::optional<std::uint64_t> seed)
    : clock_(ClockFor(seed)), random_(*clock_, seed.value_or(UnpredictableSeed())) {}

}  // namespace tavimo

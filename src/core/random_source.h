#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace tavimo {

// A reading of the time of day, mixed into the generator before every attempt.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t Read() = 0;
};

// The wall clock, in nanoseconds.
class SystemClock final : public Clock {
 public:
  std::uint64_t Read() override;
};

// A clock that ticks once per reading, so that a seeded run draws the same values on every machine.
class CountingClock final : public Clock {
 public:
  std::uint64_t Read() override { return ++ticks_; }

 private:
  std::uint64_t ticks_ = 0;
};

// A seed no run repeats: the machine's entropy source and the clock.
std::uint64_t UnpredictableSeed();

// The program's one pseudo-random generator (SplitMix64). Reseeding mixes a clock reading into the
// running state instead of restarting from it, so attempts within one clock tick still differ.
class RandomSource {
 public:
  RandomSource(Clock& clock, std::uint64_t seed) : clock_(clock), state_(seed) {}

  void Reseed() { state_ ^= Mix(clock_.Read() + 0x632be59bd9b4e019ULL); }

  // Uniform in [0, 1), with 53 random bits.
  double NextUniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

  // bound + floor(count * r): each of bound .. bound + count - 1 equally likely.
  std::int32_t Draw(std::int32_t bound, std::int32_t count) {
    return bound + static_cast<std::int32_t>(static_cast<double>(count) * NextUniform());
  }

 private:
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::uint64_t Next() { return Mix(state_ += 0x9e3779b97f4a7c15ULL); }

  Clock& clock_;
  std::uint64_t state_;
};

// The generator of one run of the program. With a seed, clock readings become a counter, so that
// one seed and one sequence of actions give the same sheets on every machine and every run;
// without one, the wall clock and a seed no run repeats, as for a user.
class RunRandom {
 public:
  explicit RunRandom(std::optional<std::uint64_t> seed);
  RunRandom(const RunRandom&) = delete;
  RunRandom& operator=(const RunRandom&) = delete;

  RandomSource& Source() { return random_; }

 private:
  std::unique_ptr<Clock> clock_;
  RandomSource random_;
};

}  // namespace tavimo

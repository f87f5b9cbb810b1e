#include "core/random_source.h"

#include <chrono>
#include <random>

namespace tavimo {

std::uint64_t SystemClock::Read() {
  return static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1));
}

std::uint64_t UnpredictableSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ SystemClock().Read();
}

}  // namespace tavimo

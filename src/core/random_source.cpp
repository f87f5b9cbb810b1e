#include "core/random_source.h"

#include <chrono>

namespace tavimo {

std::uint64_t SystemClock::Read() {
  return static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1));
}

}  // namespace tavimo

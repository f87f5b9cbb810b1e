// The set maker's speed as a plain program, built natively and in WebAssembly alike (which has no
// benchmark library): a class set of 1,000 sheets of two-digit additions with carrying, made again
// and again for about a second after one set to warm up, in sheets per second.
//   tavimo_set_speed [SECONDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "class_set/class_set_maker.h"

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 1.0;
  tavimo::ClassSetRequest request;
  request.settings.operation = tavimo::Operation::Addition;
  request.settings.rangeMode = 3;  // two digits and two
  request.settings.carryRule = tavimo::CarryRule::Required;
  request.sheetCount = tavimo::kMaxSheets;
  request.seed = 2024;
  request.allowRepeats = true;
  if (!tavimo::MakeClassSet(request).Made()) return 1;
  int sets = 0;
  const Clock::time_point start = Clock::now();
  std::chrono::duration<double> taken{};
  do {
    request.seed = 2025 + static_cast<std::uint64_t>(sets);
    if (!tavimo::MakeClassSet(request).Made()) return 1;
    ++sets;
    taken = Clock::now() - start;
  } while (taken.count() < seconds);
  std::printf("%.0f sheets/s (%d sets of %d sheets in %.2f s)\n",
              sets * tavimo::kMaxSheets / taken.count(), sets, tavimo::kMaxSheets, taken.count());
  return 0;
}

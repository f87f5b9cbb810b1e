// Seeded random runs of the headless driver, for the sanitizer build in CI: the same scripts as
// the fuzzer makes, from a fixed sequence of seeds.
#include <charconv>
#include <cstdio>
#include <random>
#include <string_view>

#include "script_fuzz.h"

int main(int argc, char** argv) {
  int runs = 10000;
  if (argc > 1) std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), runs);
  int failures = 0;
  for (int run = 0; run < runs; ++run) {
    std::mt19937_64 pick(static_cast<std::uint64_t>(run));
    std::vector<std::uint8_t> bytes(64 + pick() % 512);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(pick());
    const std::string broken =
        tavimo::PlayAndCheck(tavimo::ScriptFromBytes(bytes.data(), bytes.size()), run);
    if (!broken.empty()) {
      std::fprintf(stderr, "run %d: %s\n", run, broken.c_str());
      ++failures;
    }
  }
  std::printf("%d passed, %d failed\n", runs - failures, failures);
  return failures == 0 ? 0 : 1;
}

// Seeded random runs of the headless driver, for the sanitizer build in CI: the same scripts as
// the fuzzer makes, from a fixed sequence of seeds. Given files instead of a count, it replays
// them as fuzzer inputs (inputs that once broke a promise are kept under fuzz/regressions).
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>

#include "script_fuzz.h"

namespace {

int Report(int runs, int failures) {
  std::printf("%d passed, %d failed\n", runs - failures, failures);
  return failures == 0 ? 0 : 1;
}

bool Broken(const std::vector<std::uint8_t>& bytes, std::uint64_t seed, const char* what) {
  const std::string broken =
      tavimo::PlayAndCheck(tavimo::ScriptFromBytes(bytes.data(), bytes.size()), seed);
  if (!broken.empty()) std::fprintf(stderr, "%s: %s\n", what, broken.c_str());
  return !broken.empty();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "10000";
  int runs = 0;
  const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), runs);
  if (error != std::errc() || end != first.data() + first.size()) {
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
      std::ifstream file(argv[i], std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
      failures += Broken(bytes, 1, argv[i]);  // the fuzzer runs every input with seed 1
    }
    return Report(argc - 1, failures);
  }
  int failures = 0;
  for (int run = 0; run < runs; ++run) {
    std::mt19937_64 pick(static_cast<std::uint64_t>(run));
    std::vector<std::uint8_t> bytes(64 + pick() % 512);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(pick());
    const std::string label = "run " + std::to_string(run);
    failures += Broken(bytes, static_cast<std::uint64_t>(run), label.c_str());
  }
  return Report(runs, failures);
}

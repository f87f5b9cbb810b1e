// Seeded random runs of the headless driver, for the sanitizer build in CI: the same scripts as
// the fuzzer makes, from a fixed sequence of seeds. Given files or folders instead of a count, it
// replays them: fuzzer inputs, or the scripts that fuzzer inputs became (".tavimo", one line a
// line), as the inputs that once broke a promise are kept under fuzz/regressions, so that they keep
// their meaning when the fuzzer's decoding changes.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "fuzz_inputs.h"
#include "script_fuzz.h"

namespace {

int Report(int runs, int failures) {
  std::printf("%d passed, %d failed\n", runs - failures, failures);
  return failures == 0 ? 0 : 1;
}

bool Broken(const std::vector<std::string>& lines, std::uint64_t seed, const char* what) {
  const std::string broken = tavimo::PlayAndCheck(lines, seed);
  if (!broken.empty()) std::fprintf(stderr, "%s: %s\n", what, broken.c_str());
  return !broken.empty();
}

bool Broken(const std::vector<std::uint8_t>& bytes, std::uint64_t seed, const char* what) {
  return Broken(tavimo::ScriptFromBytes(bytes.data(), bytes.size()), seed, what);
}

std::vector<std::string> LinesOf(std::ifstream& file) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "10000";
  int runs = 0;
  const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), runs);
  if (error != std::errc() || end != first.data() + first.size()) {
    int failures = 0;
    int inputs = 0;
    for (const std::filesystem::path& path : tavimo::FuzzInputsIn(argv + 1, argv + argc)) {
      std::ifstream file(path, std::ios::binary);
      // The fuzzer runs every input with seed 1.
      if (path.extension() == ".tavimo") {
        failures += Broken(LinesOf(file), 1, path.c_str());
      } else {
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        failures += Broken(bytes, 1, path.c_str());
      }
      ++inputs;
    }
    return Report(inputs, failures);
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

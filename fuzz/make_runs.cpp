// Seeded random runs of `tavimo-cli make`'s options, for the tests and the sanitizer build: the
// same commands as the fuzzer makes, from a fixed sequence of seeds; or, given files, the fuzzer
// inputs in them (a corpus, or inputs that once broke a promise).
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_inputs.h"
#include "make_fuzz.h"

namespace {

bool Broken(const std::vector<std::uint8_t>& bytes, const std::string& names, const char* what) {
  const std::string broken =
      tavimo::MakeAndCheck(tavimo::MakeInputFromBytes(bytes.data(), bytes.size()), names);
  if (!broken.empty()) std::fprintf(stderr, "%s: %s\n", what, broken.c_str());
  return !broken.empty();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string names = (std::filesystem::temp_directory_path() /
                             ("tavimo_make_runs_" + std::to_string(getpid()) + ".txt"))
                                .string();
  const std::string_view first = argc > 1 ? argv[1] : "2000";
  int runs = 0;
  int failures = 0;
  const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), runs);
  if (error != std::errc() || end != first.data() + first.size()) {
    runs = 0;
    for (const std::filesystem::path& file : tavimo::FuzzInputsIn(argv + 1, argv + argc)) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
      failures += Broken(bytes, names, file.c_str());
      ++runs;
    }
  } else {
    for (int run = 0; run < runs; ++run) {
      std::mt19937_64 pick(static_cast<std::uint64_t>(run));
      std::vector<std::uint8_t> bytes(8 + pick() % 120);
      for (auto& byte : bytes) byte = static_cast<std::uint8_t>(pick());
      failures += Broken(bytes, names, ("run " + std::to_string(run)).c_str());
    }
  }
  std::filesystem::remove(names);
  std::printf("%d passed, %d failed\n", runs - failures, failures);
  return failures == 0 ? 0 : 1;
}

// Seeded random sheets through the page layout and the PDF and OpenDocument writers, for the
// test runs: the inputs the output fuzzer takes, from a fixed sequence of seeds. Given files or
// folders instead of a count, it replays them (its kept corpus, fuzzer inputs kept under
// fuzz/regressions).
#include <QGuiApplication>
#include <QTemporaryDir>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

#include "fuzz_inputs.h"
#include "output_fuzz.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication qt(argc, argv);
  QTemporaryDir folder;
  std::vector<std::vector<std::uint8_t>> inputs;
  const std::string_view first = argc > 1 ? argv[1] : "100";
  int runs = 0;
  const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), runs);
  if (error != std::errc() || end != first.data() + first.size()) {
    for (const std::filesystem::path& path : tavimo::FuzzInputsIn(argv + 1, argv + argc)) {
      std::ifstream file(path, std::ios::binary);
      inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
  } else {
    std::mt19937_64 random(20261213);
    for (int i = 0; i < runs; ++i) {
      std::vector<std::uint8_t> bytes(random() % 4096);
      for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
      inputs.push_back(std::move(bytes));
    }
  }
  int failures = 0;
  for (const auto& bytes : inputs) {
    const std::string broken =
        tavimo::WriteSheetsAndCheck(bytes.data(), bytes.size(), folder.path());
    if (!broken.empty()) {
      std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
      ++failures;
    }
  }
  const int total = static_cast<int>(inputs.size());
  std::printf("%d passed, %d failed\n", total - failures, failures);
  return failures == 0 ? 0 : 1;
}

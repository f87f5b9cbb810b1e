// Seeded random runs of the headless driver, for the sanitizer build in CI: the same scripts as
// the fuzzer makes, from a fixed sequence of seeds. Given files or folders instead of a count, it
// replays them: fuzzer inputs, or the scripts that fuzzer inputs became (".tavimo", one line a
// line), as the inputs that once broke a promise are kept under fuzz/regressions, so that they keep
// their meaning when the fuzzer's decoding changes.
// With --write-scripts DIR FIRST COUNT it writes the scripts of runs FIRST, FIRST + 1, … as
// DIR/run-N.tavimo instead, for other builds of the driver to play with --seed N.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/driver.h"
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

// The bytes of one seeded run: the same on every machine.
std::vector<std::uint8_t> RunBytes(int run) {
  std::mt19937_64 pick(static_cast<std::uint64_t>(run));
  std::vector<std::uint8_t> bytes(64 + pick() % 512);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(pick());
  return bytes;
}

bool WholeNumber(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number >= 0;
}

// The script of a run as a driver plays it from a file: the lines the driver refuses are left out
// (a real run would stop at the first), except in every tenth run, which keeps them to compare
// how a run stops; a dump after every fourth line and at the end shows the state as it goes.
int WriteScripts(const std::string& folder, int first, int count) {
  for (int run = first; run < first + count; ++run) {
    const std::vector<std::uint8_t> bytes = RunBytes(run);
    const bool keepRefused = run % 10 == 0;
    tavimo::Driver driver(tavimo::DriverOptions{
        .seed = static_cast<std::uint64_t>(run), .printTo = {}, .documentsTo = {}});
    std::ostringstream ignored;
    std::ofstream script(folder + "/run-" + std::to_string(run) + ".tavimo", std::ios::binary);
    int played = 0;
    for (const std::string& line : tavimo::ScriptFromBytes(bytes.data(), bytes.size())) {
      if (driver.HasEnded()) break;
      if (driver.Execute(line, ignored) && !keepRefused) continue;
      ignored.str("");
      script << line << '\n';
      if (++played % 4 == 0) script << "dump\n";
    }
    script << "dump\n";
    if (!script.flush()) {
      std::fprintf(stderr, "cannot write the scripts into %s\n", folder.c_str());
      return 1;
    }
  }
  return 0;
}

std::vector<std::string> LinesOf(std::ifstream& file) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "10000";
  if (first == "--write-scripts") {
    int from = 0;
    int count = 0;
    if (argc != 5 || !WholeNumber(argv[3], from) || !WholeNumber(argv[4], count)) {
      std::fprintf(stderr, "usage: tavimo_random_runs --write-scripts DIR FIRST COUNT\n");
      return 2;
    }
    return WriteScripts(argv[2], from, count);
  }
  int runs = 0;
  if (!WholeNumber(first, runs)) {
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
    const std::vector<std::uint8_t> bytes = RunBytes(run);
    const std::string label = "run " + std::to_string(run);
    failures += Broken(bytes, static_cast<std::uint64_t>(run), label.c_str());
  }
  return Report(runs, failures);
}

// libFuzzer entry: arbitrary bytes become a `tavimo-cli make` command and a names file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "make_fuzz.h"

namespace {

// The names file of this process, in the temporary folder (TMPDIR: a tmpfs, for speed); gone
// when libFuzzer ends the process. The path is never destroyed, so that it is still there for the
// removal at exit.
const std::string& NamesPath() {
  static const std::string* const path = [] {
    const auto* made =
        new std::string((std::filesystem::temp_directory_path() /
                         ("tavimo_make_fuzz_names_" + std::to_string(getpid()) + ".txt"))
                            .string());
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove(NamesPath(), ignored);
    });
    return made;
  }();
  return *path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken =
      tavimo::MakeAndCheck(tavimo::MakeInputFromBytes(data, size), NamesPath());
  if (!broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

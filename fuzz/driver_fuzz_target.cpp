// libFuzzer entry: arbitrary bytes become a script for the headless driver.
#include <cstdio>
#include <cstdlib>

#include "script_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = tavimo::PlayAndCheck(tavimo::ScriptFromBytes(data, size), 1);
  if (!broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

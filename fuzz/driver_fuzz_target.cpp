// libFuzzer entry: arbitrary bytes become a script for the headless driver.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "script_fuzz.h"

// libFuzzer's own limit follows the corpus, which starts small: scripts of a few hundred lines,
// typing whole sheets, need inputs of many kilobytes. A -max_len on the command line still wins.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments(*argv, *argv + *argc);
  for (char* argument : arguments) {
    if (std::strncmp(argument, "-max_len=", 9) == 0) return 0;
  }
  static char maxLen[] = "-max_len=65536";
  arguments.push_back(maxLen);
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size() - 1);
  *argv = arguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = tavimo::PlayAndCheck(tavimo::ScriptFromBytes(data, size), 1);
  if (!broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

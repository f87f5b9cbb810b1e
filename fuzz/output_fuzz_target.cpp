// libFuzzer entry: arbitrary bytes become sheet texts, laid out, drawn as a PDF, packed as an
// OpenDocument text and written whole.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "output_fuzz.h"

namespace {

// Both live until the process ends: libFuzzer leaves through exit(), after which Qt could no
// longer take its application apart in order.
QGuiApplication* qt = nullptr;
QTemporaryDir* folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt sees none of libFuzzer's arguments, and takes none of them away.
  static int qtArgc = 1;
  static char program[] = "tavimo_output_fuzzer";
  static char* qtArgv[] = {program, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qt = new QGuiApplication(qtArgc, qtArgv);
  folder = new QTemporaryDir();
  // The folder outlives Qt's objects, but not the process.
  std::atexit([] { std::filesystem::remove_all(folder->path().toStdString()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = tavimo::WriteSheetsAndCheck(data, size, folder->path());
  if (!broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

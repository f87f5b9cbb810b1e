// tavimo_failing_disk_driver write N|sync SCRIPT FOLDER: the headless driver as tavimo-cli runs it
// with --seed 1 --print-to FOLDER --documents-to FOLDER, but on a disk that fills up after N bytes
// of each file, or that fails to sync, so that the tests see every write fail wherever it fails.
#include <QGuiApplication>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/driver.h"
#include "failing_disk.h"
#include "qt/launch/qt_folder_outputs.h"

int main(int argc, char** argv) {
  const std::string_view at = argc > 1 ? argv[1] : "";
  const int scriptArgument = at == "write" ? 3 : 2;
  if (argc != scriptArgument + 2 || (at != "write" && at != "sync")) {
    std::cerr << "usage: tavimo_failing_disk_driver write N|sync SCRIPT FOLDER\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication qt(qtArgc, argv);

  const tavimo::FailingDisk disk(
      at == "write" ? tavimo::FailingDisk::At::Write : tavimo::FailingDisk::At::Sync,
      at == "write" ? std::stoull(argv[2]) : 0);
  tavimo::DriverOptions options;
  options.seed = 1;
  options.printTo = argv[scriptArgument + 1];
  options.documentsTo = argv[scriptArgument + 1];
  std::ifstream script(argv[scriptArgument], std::ios::binary);
  tavimo::QtFolderOutputs folders{QPageSize(QPageSize::A4), disk};
  return tavimo::RunScript(script, std::cout, std::cerr, options, &folders);
}

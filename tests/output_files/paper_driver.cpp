// tavimo_paper_driver PAPER SEED SCRIPT FOLDER: the headless driver as tavimo-cli runs it with
// --seed SEED --print-to FOLDER --documents-to FOLDER, but printing on another paper than A4, so
// that the tests put full sheets on B5 too. PAPER is A4, JisB5 (the B5 of Japanese schools) or B5
// (ISO).
#include <QGuiApplication>
#include <QPageSize>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "cli/driver.h"
#include "qt/launch/qt_folder_outputs.h"

int main(int argc, char** argv) {
  const std::map<std::string, QPageSize::PageSizeId> papers{
      {"A4", QPageSize::A4}, {"JisB5", QPageSize::JisB5}, {"B5", QPageSize::B5}};
  if (argc != 5 || !papers.contains(argv[1])) {
    std::cerr << "usage: tavimo_paper_driver A4|JisB5|B5 SEED SCRIPT FOLDER\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication qt(qtArgc, argv);

  tavimo::DriverOptions options;
  options.seed = std::stoull(argv[2]);
  options.printTo = argv[4];
  options.documentsTo = argv[4];
  std::ifstream script(argv[3], std::ios::binary);
  if (!script) {
    std::cerr << "cannot read " << argv[3] << '\n';
    return 2;
  }
  tavimo::QtFolderOutputs folders{QPageSize(papers.at(argv[1]))};
  return tavimo::RunScript(script, std::cout, std::cerr, options, &folders);
}

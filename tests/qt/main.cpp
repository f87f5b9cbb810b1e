/*
 * Runs the registered Qt Test suites under one QApplication: only the suite named by the first
 * argument, or each suite in name order when no name is given.
 */
#include <QApplication>
#include <QTest>
#include <iostream>

#include "suite_registry.h"

namespace tavimo {

std::map<std::string, SuiteFactory>& Suites() {
  static std::map<std::string, SuiteFactory> suites;
  return suites;
}

}  // namespace tavimo

// tavimo_qt_tests [SUITE [Qt Test options]]: one suite, or all of them.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const auto& suites = tavimo::Suites();
  // A first argument starting with '-' is taken as a Qt Test option, so all suites run.
  if (argc > 1 && argv[1][0] != '-') {
    const auto found = suites.find(argv[1]);
    if (found == suites.end()) {
      std::cerr << "no suite " << argv[1] << '\n';
      return 2;
    }
    // argv is shifted one place past the suite name, which keeps the program name first for qExec.
    argv[1] = argv[0];
    const std::unique_ptr<QObject> suite = found->second();
    return QTest::qExec(suite.get(), argc - 1, argv + 1);
  }
  int failed = 0;
  for (const auto& [name, factory] : suites) {
    const std::unique_ptr<QObject> suite = factory();
    failed += QTest::qExec(suite.get(), argc, argv);
  }
  // Any suite with failures makes the exit code 1; an unknown suite name gives 2.
  return failed == 0 ? 0 : 1;
}

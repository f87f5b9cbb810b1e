#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tavimo {

// Every Qt Test case class of this executable, by class name, so that CTest can run each as a test
// of its own.
using SuiteFactory = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, SuiteFactory>& Suites();

struct RegisterSuite {
  RegisterSuite(const char* name, SuiteFactory factory) { Suites()[name] = std::move(factory); }
};

}  // namespace tavimo

#define TAVIMO_QT_SUITE(Class)                            \
  static const ::tavimo::RegisterSuite registered##Class( \
      #Class, [] { return std::unique_ptr<QObject>(std::make_unique<Class>().release()); })

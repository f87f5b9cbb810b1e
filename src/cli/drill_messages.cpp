/*
 * Words each kind of drill fault as a message that names the options the user gave, with the
 * numbers the fault carries.
 */
#include "cli/drill_messages.h"

#include "class_set/sheet_code.h"

namespace tavimo {

std::string DrillFaultMessage(const DrillFault& fault) {
  switch (fault.kind) {
    case DrillFault::Kind::MixedGrid:
      return "--op mixed is not for grids: a grid has one operation";
    case DrillFault::Kind::NoDan:
      return "--dan names no 段 from 1 to 9";
    case DrillFault::Kind::WeakFactsOnAllFacts:
      return "--weak-facts does not go with --problems all: every fact comes once";
    case DrillFault::Kind::Days:
      return "--days takes a whole number from 1 to " + std::to_string(kMaxSheets) + ", not " +
             std::to_string(fault.days);
    case DrillFault::Kind::TooManySheets: {
      // The product is taken in long long so that a large count is not cut short: 40 pupils for 30
      // days give 1200, over kMaxSheets of 1000.
      const long long sheets = static_cast<long long>(fault.pupils) * fault.days;
      return std::to_string(fault.pupils) + " pupils for " + std::to_string(fault.days) +
             " days make " + std::to_string(sheets) + " sheets; a set has at most " +
             std::to_string(kMaxSheets);
    }
  }
  return {};
}

}  // namespace tavimo

/*
 * Checks drill rules and whole requests before a set is drawn, returning the first fault found
 * with the numbers a front end needs to word it.
 */
#include "drill/drill_request.h"

#include "class_set/sheet_code.h"

namespace tavimo {

bool DaysInRange(long long days) {
  return days >= 1 && days <= kMaxSheets;
}

std::optional<DrillFault> FaultOf(const DrillRules& rules) {
  switch (rules.kind) {
    case DrillKind::Grid:
      if (rules.grid.grid.operation == Operation::Either) {
        return DrillFault{DrillFault::Kind::MixedGrid};
      }
      if (!DaysInRange(rules.grid.days)) {
        return DrillFault{DrillFault::Kind::Days, 0, rules.grid.days};
      }
      return std::nullopt;
    case DrillKind::TimesTable:
      // Only bits inside kAllDan count, so a mask with nothing but other bits is as empty as 0.
      if ((rules.table.dan & kAllDan) == 0) return DrillFault{DrillFault::Kind::NoDan};
      if (rules.table.weakFacts && rules.table.length == TimesTableLength::AllFacts) {
        return DrillFault{DrillFault::Kind::WeakFactsOnAllFacts};
      }
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<DrillFault> FaultOf(const DrillRequest& request) {
  if (auto fault = FaultOf(request.rules)) return fault;
  const int pupils = request.Pupils();
  if (request.rules.kind == DrillKind::Grid &&
      static_cast<long long>(pupils) * request.rules.grid.days > kMaxSheets) {
    return DrillFault{DrillFault::Kind::TooManySheets, pupils, request.rules.grid.days};
  }
  return std::nullopt;
}

}  // namespace tavimo

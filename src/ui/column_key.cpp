#include "ui/column_key.h"

#include "column/sheet_as_made.h"
#include "worked/worked_key.h"

namespace tavimo {

PrintDocument ColumnKeyDocument(const WorksheetState& state, const WorkedOptions& options) {
  KeySheet sheet;
  sheet.problemSheet = ProblemSheetAsMade(state);
  sheet.problemLimit = state.ProblemLimit;
  for (const ColumnProblem& problem : ProblemsAsMade(state)) {
    sheet.problems.push_back({problem.number, problem.opKind, problem.a, problem.b});
  }
  return WorkedKeyDocument(std::move(sheet), options);
}

}  // namespace tavimo

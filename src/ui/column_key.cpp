/*
 * Builds the worked answer key of a column sheet by filling one KeySheet from the WorksheetState
 * (the sheet as made, its problem limit and its problems) and handing it to WorkedKeyDocument.
 */
#include "ui/column_key.h"

#include "column/sheet_as_made.h"
#include "worked/worked_key.h"

namespace tavimo {

PrintDocument ColumnKeyDocument(const WorksheetState& state, const WorkedOptions& options) {
  KeySheet sheet;
  sheet.problemSheet = ProblemSheetAsMade(state);
  sheet.problemLimit = state.ProblemLimit;
  sheet.problems = ProblemsAsMade(state);
  return WorkedKeyDocument(std::move(sheet), options);
}

}  // namespace tavimo

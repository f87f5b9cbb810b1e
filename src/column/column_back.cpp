#include "column/column_commands.h"
#include "column/row_frame.h"
#include "column/row_gap.h"
#include "core/sheet_text.h"
#include "normal/cut_last_problem.h"

namespace tavimo {

namespace {

// Rows 1 and 2 are rebuilt on the bare header: the next press puts the row right under the title
// line and RepairHeaderGap gives the box its gap back. Only line breaks are dropped, so a saved
// text the user edited keeps every character.
std::u16string WithoutHeaderBreaks(const std::u16string& header) {
  if (!EndsWithLineBreaks(header, 3)) return header;
  return header.substr(0, header.size() - 6);
}

// What the next press builds its row on with m problems left: the text saved when the last
// complete row was finished, with the gap that row takes before the next one.
std::u16string RowBase(const WorksheetState& s, int m) {
  const std::u16string& completeRows = s.SavedProblemText[m - m % 3];
  if (m == 0) return completeRows;
  if (m <= 2) return WithoutHeaderBreaks(completeRows);
  return WithRowGap(completeRows, s.OpKind);
}

}  // namespace

bool TakeBackColumnProblem(WorksheetState& s, SheetBoxes boxes) {
  const int a = s.ProblemCount;
  if (!IsColumnProblemNumber(a) || a <= s.UndoFloor) return false;
  const int m = a - 1;
  s.ProblemCount = static_cast<Integer>(m);
  s.AnswerText = CutLastProblem(s.AnswerText);
  boxes.problems = s.SavedProblemText[m];
  boxes.answers = s.AnswerText;
  s.ProblemText = RowBase(s, m);
  return true;
}

}  // namespace tavimo

#include "column/column_commands.h"
#include "core/sheet_header.h"
#include "normal/cut_last_problem.h"

namespace tavimo {

bool ClearColumnSheet(WorksheetState& s, SheetBoxes boxes, std::u16string_view typedTitle) {
  if (s.ProblemCount <= 0) return false;
  // The title box may hold untidied text; an ASCII space or "（" in the header would be taken for
  // its end marker or for problem 1's number.
  s.ProblemText = ProblemHeader(SheetKind::Column, TidyTitle(SheetKind::Column, typedTitle));
  // The answer header stays as the last apply built it.
  for (int left = s.ProblemCount; left > 0; --left) s.AnswerText = CutLastProblem(s.AnswerText);
  boxes.problems = s.ProblemText;
  boxes.answers = s.AnswerText;
  s.ProblemCount = 0;
  s.UndoFloor = 0;
  return true;
}

}  // namespace tavimo

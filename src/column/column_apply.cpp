/*
 * Applies settings to a column sheet: trims the state to whole rows of three, cuts header
 * leftovers in front of the first problem number, and sets the gap after the last row again.
 */
#include "column/column_apply.h"

#include "column/row_gaps.h"
#include "core/cut_last_problem.h"
#include "core/sheet_text.h"

namespace tavimo {

void KeepWholeRows(WorksheetState& s, std::u16string_view problemBoxText) {
  const int n = s.ProblemCount;
  if (n < 0 || n >= kColumnTableSize) return;
  s.SavedProblemText[n] = problemBoxText;
  if (n == 0) return;
  // Saving the box first lets n=6 bring back the box just saved; n=7 brings back slot 6's text and
  // cuts one answer line.
  const int unfinished = n % 3;
  s.ProblemText = s.SavedProblemText[n - unfinished];
  for (int left = unfinished; left > 0; --left) s.AnswerText = CutLastProblem(s.AnswerText);
  s.ProblemCount = static_cast<Integer>(n - unfinished);
}

std::u16string TidyColumnBody(std::u16string_view body) {
  const auto firstNumber = body.find(kFullWidthOpenParen);
  if (firstNumber == std::u16string_view::npos || firstNumber == 0) return std::u16string(body);
  return LineBreaks(1) + std::u16string(body.substr(firstNumber - 1));
}

void RestoreRowGap(WorksheetState& s, Integer oldOperation) {
  if (s.ProblemCount <= 2) return;
  s.ProblemText = WithRowGap(s.ProblemText, oldOperation);
}

}  // namespace tavimo

#include "column/record_column_problem.h"

#include <algorithm>

#include "column/row_frame.h"

namespace tavimo {

namespace {

// Free cells in front of an operand of up to four digits.
Integer SlackOf(Long operand) {
  return static_cast<Integer>(5 - DigitCount(operand));
}

}  // namespace

void RecordColumnProblem(WorksheetState& s, std::u16string_view problemBoxText) {
  if (!IsColumnProblemNumber(s.ProblemCount + 1)) return;  // the tables are full
  s.SavedProblemText[s.ProblemCount] = problemBoxText;
  ++s.ProblemCount;
  const int n = s.ProblemCount;
  const Integer slackA = SlackOf(s.OperandA);
  const Integer slackB = SlackOf(s.OperandB);
  s.ColSlackA[n] = slackA;
  s.ColSlackB[n] = slackB;
  // The shorter operand moves right so that both end in the same column.
  s.ColPadA[n] = static_cast<Integer>(slackA > slackB ? slackA - slackB : 0);
  s.ColPadB[n] = static_cast<Integer>(slackB > slackA ? slackB - slackA : 0);
  s.ColWidth[n] = static_cast<Integer>(8 - std::min(slackA, slackB));
}

}  // namespace tavimo

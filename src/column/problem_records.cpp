#include "column/problem_records.h"

#include <algorithm>
#include <string>

#include "column/row_frame.h"
#include "core/problem.h"
#include "core/sheet_header.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

// Free cells in front of an operand of up to four digits.
Integer SlackOf(Long operand) {
  return static_cast<Integer>(5 - DigitCount(operand));
}

// The title line of a saved box: it follows the opening CR LF and runs to the next one; it ends
// with the header's end marker unless the header-gap repair took that away, which stays so.
std::u16string Retitled(std::u16string_view saved, std::u16string_view titleLine) {
  if (!saved.starts_with(kCrLf)) return std::u16string(saved);  // not a sheet the program made
  const auto lineEnd = saved.find(kCrLf, kCrLf.size());
  if (lineEnd == std::u16string_view::npos) return std::u16string(saved);
  const std::u16string_view oldLine = saved.substr(kCrLf.size(), lineEnd - kCrLf.size());
  std::u16string newLine(titleLine);
  if (!oldLine.ends_with(u' ')) newLine.pop_back();
  return std::u16string(kCrLf) + newLine + std::u16string(saved.substr(lineEnd));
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

void StoreColumnOperands(WorksheetState& s) {
  const int n = s.ProblemCount;
  if (!IsColumnProblemNumber(n)) return;
  // Operands stay within 0 to 9999, so the 16-bit tables hold them.
  s.ColA[n] = static_cast<Integer>(s.OperandA);
  s.ColB[n] = static_cast<Integer>(s.OperandB);
}

void RetitleSavedSheets(WorksheetState& s, std::u16string_view title) {
  const std::u16string header = ProblemHeader(SheetKind::Column, title);
  // Between the opening CR LF and the three closing ones, marker included.
  const std::u16string_view titleLine =
      std::u16string_view(header).substr(kCrLf.size(), header.size() - 4 * kCrLf.size());
  for (int k = 0; k <= s.ProblemCount && k < kColumnTableSize; ++k) {
    s.SavedProblemText[k] = Retitled(s.SavedProblemText[k], titleLine);
  }
}

}  // namespace tavimo

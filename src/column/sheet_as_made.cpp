#include "column/sheet_as_made.h"

#include <map>
#include <optional>
#include <string_view>

#include "column/row_frame.h"
#include "column/row_gaps.h"
#include "column/row_layouts.h"
#include "core/problem.h"
#include "core/sheet_boxes.h"
#include "core/sheet_header.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

bool IsFullWidthDigit(char16_t c) {
  return c >= u'０' && c <= u'９';
}

// Reads full-width digits from position at on; -1 when there are none.
Long ReadNumber(std::u16string_view text, std::size_t& at) {
  Long value = -1;
  while (at < text.size() && IsFullWidthDigit(text[at]) && value < 100000000) {
    value = (value < 0 ? 0 : value * 10) + (text[at] - u'０');
    ++at;
  }
  return value;
}

std::optional<Operation> OperationOfSign(char16_t sign) {
  for (Operation operation : {Operation::Addition, Operation::Subtraction,
                              Operation::Multiplication, Operation::Division}) {
    if (SignOf(operation) == sign) return operation;
  }
  return std::nullopt;
}

// Every answer line reads "[3]（n）[1]a[1]sign[1]b[1]＝[1]result": the operation of problem n is
// the sign after its first operand.
std::map<int, std::optional<Operation>> OperationsOfAnswerLines(std::u16string_view answers) {
  std::map<int, std::optional<Operation>> operations;
  for (std::size_t open = answers.find(kFullWidthOpenParen); open != std::u16string_view::npos;
       open = answers.find(kFullWidthOpenParen, open + 1)) {
    std::size_t at = open + 1;
    const Long number = ReadNumber(answers, at);
    if (number < 0 || at >= answers.size() || answers[at] != kFullWidthCloseParen) continue;
    at += 2;  // "）" and the space after it
    if (ReadNumber(answers, at) < 0 || at + 1 >= answers.size()) continue;
    operations.emplace(static_cast<int>(number), OperationOfSign(answers[at + 1]));
  }
  return operations;
}

}  // namespace

std::vector<NumberedProblem> ProblemsAsMade(const WorksheetState& state) {
  const std::map<int, std::optional<Operation>> operations =
      OperationsOfAnswerLines(SheetBody(state.AnswerText));
  std::vector<NumberedProblem> problems;
  for (int n = 1; n <= state.ProblemCount && IsColumnProblemNumber(n); ++n) {
    const auto found = operations.find(n);
    NumberedProblem problem{n, std::nullopt};
    if (found != operations.end() && found->second) {
      problem.problem = Problem{*found->second, state.ColA[n], state.ColB[n]};
    }
    problems.push_back(problem);
  }
  return problems;
}

std::u16string ProblemSheetAsMade(const WorksheetState& state) {
  const int n = state.ProblemCount;
  std::u16string sheet = state.ProblemText;
  if (IsColumnProblemNumber(n) && SlotOf(n) != 3) {
    // The row in progress, rebuilt from the tables as "次へ" built it, on an empty base:
    // ProblemText already holds everything above it.
    WorksheetState row = state;
    row.ProblemText.clear();
    row.OperandA = state.ColA[n];
    row.OperandB = state.ColB[n];
    const std::optional<Problem> last = ProblemsAsMade(state).back().problem;
    const Integer opKind = last ? CodeOf(last->operation) : kOpNone;
    std::u16string rowText;
    std::u16string unused;
    const SheetBoxes boxes{rowText, unused};
    if (opKind == kOpDivide) {
      RebuildDivisionRow(row, boxes);
    } else {
      RebuildColumnRow(row, boxes, SignOfCode(opKind));
    }
    sheet += rowText;
  }
  // Once back has taken the line breaks under the header away, ProblemText keeps the short gap
  // and every press repairs the box; the sheet as shown is the repaired one.
  RepairHeaderGap(sheet);
  return sheet;
}

}  // namespace tavimo

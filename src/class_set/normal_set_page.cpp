#include "class_set/normal_set_page.h"

#include <algorithm>
#include <string>

#include "core/division_answer.h"
#include "core/problem.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

constexpr double kLargestSize = 22;  // on A4
constexpr double kGap = 0.5;         // between cells, in ems
constexpr double kNumberDigits = 2;  // 「（15）」 holds two digits between its parentheses
constexpr double kGutter = 0.06;     // between the columns, of the body's width
constexpr double kLargestShareOfRow = 0.4;
// A check line under its problem, in this share of the problem's size: a line of its own that the
// eye does not take for the next problem. The rows' room below the line (at least 0.75 of its
// size) holds it.
constexpr double kCheckShare = 0.6;
constexpr double kCheckDrop = 1.1;  // from the problem's top to the check's, in the problem's size

void Write(Page& page, double left, double top, std::u16string text, double size, Ink ink) {
  page.texts.push_back({left, top, std::move(text), SetFace(), size, ink});
}

}  // namespace

NormalProblemGrid NormalProblemGridOf(std::span<const Problem> problems, const PageBox& body,
                                      double scale, double digit) {
  double first = 1, second = 1, answer = 1, remainder = 0;
  for (const Problem& p : problems) {
    first = std::max(first, static_cast<double>(DigitsOf(p.a).size()));
    second = std::max(second, static_cast<double>(DigitsOf(p.b).size()));
    answer = std::max(answer, static_cast<double>(DigitsOf(AnswerOf(p)).size()));
    if (HasRemainder(p)) {
      remainder = std::max(remainder, static_cast<double>(DigitsOf(RemainderOf(p)).size()));
    }
  }
  // 「あまり」 and the remainder, each after a gap; nothing on a sheet without remainders.
  const double wordEms = static_cast<double>(kRemainderWord.size());
  const double remainderEms = remainder > 0 ? 2 * kGap + wordEms + remainder * digit : 0;
  NormalProblemGrid grid;
  grid.rowsPerColumn = std::max(1, static_cast<int>((problems.size() + 1) / 2));
  grid.rowPitch = body.Height() / grid.rowsPerColumn;
  const double gutter = body.Width() * kGutter;
  const double columnWidth = (body.Width() - gutter) / 2;
  // In ems: 「（15）」, the operands, the sign and 「＝」, the answer, and the gaps between them.
  const double number = 2 + kNumberDigits * digit;
  const double ems = number + (first + second + answer) * digit + 2 + 5 * kGap + remainderEms;
  grid.size = InQuarterPoints(
      std::min({kLargestSize * scale, columnWidth / ems, grid.rowPitch * kLargestShareOfRow}));
  const double em = grid.size;
  grid.numberRight = number * em;
  grid.firstRight = grid.numberRight + (kGap + first * digit) * em;
  grid.signLeft = grid.firstRight + kGap * em;
  grid.secondRight = grid.signLeft + (1 + kGap + second * digit) * em;
  grid.equalsLeft = grid.secondRight + kGap * em;
  grid.answerRight = grid.equalsLeft + (1 + kGap + answer * digit) * em;
  if (remainder > 0) {
    grid.remainderWordLeft = grid.answerRight + kGap * em;
    grid.remainderRight = grid.answerRight + remainderEms * em;
  }
  grid.columnLeft[0] = body.left;
  grid.columnLeft[1] = body.left + columnWidth + gutter;
  // Each line stands in the middle of its row, with room above and below to write.
  grid.firstRowTop = body.top + (grid.rowPitch - grid.size) / 2;
  return grid;
}

void PlaceNormalProblems(std::span<const Problem> problems, bool answers, const PageBox& body,
                         double scale, double digit, Page& page, const ProblemChoices& choices) {
  const NormalProblemGrid grid = NormalProblemGridOf(problems, body, scale, digit);
  const double em = grid.size;
  // Numbers end where their cells do.
  const auto writeNumber = [&](double right, double top, std::u16string text, Ink ink) {
    const double left = right - static_cast<double>(text.size()) * digit * em;
    Write(page, left, top, std::move(text), em, ink);
  };
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const Problem& p = problems[i];
    const auto row = static_cast<int>(i) % grid.rowsPerColumn;
    const double left = grid.columnLeft[static_cast<int>(i) / grid.rowsPerColumn];
    const double top = grid.firstRowTop + row * grid.rowPitch;
    // 「（12）」: full-width parentheses around half-width digits, ending where its cell does.
    const std::u16string digits = DigitsOf(static_cast<Long>(i) + 1);
    const double numberWidth = (2 + static_cast<double>(digits.size()) * digit) * em;
    Write(page, left + grid.numberRight - numberWidth, top,
          kFullWidthOpenParen + digits + kFullWidthCloseParen, em, kBlackInk);
    writeNumber(left + grid.firstRight, top, DigitsOf(p.a), kBlackInk);
    Write(page, left + grid.signLeft, top, std::u16string(1, SignOf(p.operation)), em, kBlackInk);
    writeNumber(left + grid.secondRight, top, DigitsOf(p.b), kBlackInk);
    Write(page, left + grid.equalsLeft, top, u"＝", em, kBlackInk);
    if (!answers) continue;
    writeNumber(left + grid.answerRight, top, DigitsOf(AnswerOf(p)), kAnswerInk);
    if (HasRemainder(p)) {
      Write(page, left + grid.remainderWordLeft, top, std::u16string(kRemainderWord), em,
            kAnswerInk);
      writeNumber(left + grid.remainderRight, top, DigitsOf(RemainderOf(p)), kAnswerInk);
    }
    if (HasCheckLine(p, choices)) {
      // Under the first operand, where the pupil's eye starts the problem again.
      Write(page, left + grid.numberRight + kGap * em, top + kCheckDrop * em,
            Joined({kCheckWord, u" ", CheckText(p, DigitsOf, u" ")}), em * kCheckShare, kAnswerInk);
    }
  }
}

}  // namespace tavimo

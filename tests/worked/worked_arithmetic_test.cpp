/*
 * Checks worked grids by reading them back and redoing the arithmetic independently. Grid indexes
 * the cells by row and column, and fails on a cell outside the grid, two cells in one place, or
 * cells out of row-then-column order. Read spells a number from adjacent cells of one role, and
 * MarksAbove collects the tiers stacked over the first operand. One checker per operation uses
 * these to verify the operands, answer and marks, plus partial products or division steps.
 * CheckWorkedProblem works a problem and sends it to its checker; two tests feed it random
 * problems from every column-sheet setting and random divisions with remainders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/operand_rules.h"
#include "core/random_source.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "support/applied_settings.h"
#include "worked/work_column_problem.h"
#include "worked/worked_text.h"

namespace tavimo {
namespace {

// Every check here reads the grid back as a teacher would and redoes the arithmetic on its own,
// so that a key whose digits look right but add up wrong cannot pass.

Long PowerOfTen(int exponent) {
  // A plain loop of multiplications by 10; the exponents used here stay at five or below.
  Long power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// For example, DigitAt(503, 1) is 503 / 10 % 10 = 0.
int DigitAt(Long value, int place) {
  return static_cast<int>(value / PowerOfTen(place) % 10);
}

// Counts decimal characters, so 0 has one digit.
int DigitCount(Long value) {
  return static_cast<int>(std::to_string(value).size());
}

// The value a cell shows: a full-width digit, or a mark's half-width digits.
int ValueOf(const WorkedCell& cell) {
  // Full-width digits are the grid's numbers and half-width digits are marks; both build a decimal
  // value, so the borrow mark "10" reads as 10. Any other character records a failure, and the
  // loop goes on.
  int value = 0;
  for (char16_t c : cell.text) {
    if (c >= u'０' && c <= u'９') {
      value = value * 10 + (c - u'０');
    } else if (c >= u'0' && c <= u'9') {
      value = value * 10 + (c - u'0');
    } else {
      ADD_FAILURE() << "not a number: " << ToUtf8(cell.text);
    }
  }
  return value;
}

// The cells by place; a second cell in the same place fails the test.
class Grid {
 public:
  // Keeps a reference to the problem and pointers into its cells, so the problem must outlive the
  // Grid.
  explicit Grid(const WorkedProblem& problem) : problem_(problem) {
    for (const WorkedCell& cell : problem.cells) {
      EXPECT_TRUE(cell.row >= 0 && cell.row < problem.rows && cell.column >= 0 &&
                  cell.column < problem.columns)
          << "cell outside the grid at " << cell.row << ", " << cell.column;
      // emplace keeps the first cell when a place is taken; the second is only reported.
      const bool fresh = places_.emplace(std::pair(cell.row, cell.column), &cell).second;
      EXPECT_TRUE(fresh) << "two cells share row " << cell.row << ", column " << cell.column;
    }
    EXPECT_TRUE(std::is_sorted(problem.cells.begin(), problem.cells.end(),
                               [](const WorkedCell& x, const WorkedCell& y) {
                                 return std::pair(x.row, x.column) < std::pair(y.row, y.column);
                               }))
        << "cells by row, then column";
  }

  // Returns nullptr for an empty place.
  const WorkedCell* At(int row, int column) const {
    const auto found = places_.find({row, column});
    return found == places_.end() ? nullptr : found->second;
  }

  bool Holds(int row, int column, CellRole role) const {
    const WorkedCell* cell = At(row, column);
    return cell != nullptr && cell->role == role;
  }

  // The number that cells of one role spell along a row, which must stand side by side (a rule
  // spells only its extent).
  struct Number {
    Long value = 0;
    int first = -1;  // -1 when the row has no such cell
    int last = -1;
  };
  // Scans from fromColumn up to the last column or toColumn, whichever comes first; the default
  // toColumn is far beyond any grid. For example, operand cells ４ and ７ at columns 3 and 4 give
  // value 47, first 3, last 4. Rule cells hold no digits, so their value stays 0.
  Number Read(int row, CellRole role, int fromColumn = 0, int toColumn = 1 << 20) const {
    Number number;
    for (int column = fromColumn; column < problem_.columns && column <= toColumn; ++column) {
      if (!Holds(row, column, role)) continue;
      if (number.first >= 0) {
        EXPECT_EQ(column, number.last + 1) << "a gap in row " << row;
      } else {
        number.first = column;
      }
      number.last = column;
      if (role != CellRole::Rule) number.value = number.value * 10 + ValueOf(*At(row, column));
    }
    return number;
  }

  // The marks above the first operand in one column, from the lowest tier up.
  std::vector<const WorkedCell*> MarksAbove(int column) const {
    std::vector<const WorkedCell*> marks;
    for (int row = problem_.operandRow - 1; row >= 0; --row) {
      const WorkedCell* cell = At(row, column);
      if (cell == nullptr) break;
      EXPECT_TRUE(IsMark(cell->role)) << "not a mark above the operand in column " << column;
      marks.push_back(cell);
    }
    return marks;
  }

  int CountOf(CellRole role) const {
    int count = 0;
    for (const WorkedCell& cell : problem_.cells) count += cell.role == role;
    return count;
  }

  const WorkedProblem& problem() const { return problem_; }

 private:
  const WorkedProblem& problem_;
  std::map<std::pair<int, int>, const WorkedCell*> places_;
};

// Operands, sign and rule of an addition, subtraction or multiplication.
void CheckOperandBlock(const Grid& grid, Long a, Long b) {
  const WorkedProblem& p = grid.problem();
  const int top = p.operandRow;
  const Grid::Number first = grid.Read(top, CellRole::Operand);
  const Grid::Number second = grid.Read(top + 1, CellRole::Operand);
  EXPECT_EQ(first.value, a);
  EXPECT_EQ(second.value, b);
  EXPECT_EQ(first.last, p.onesColumn);
  EXPECT_EQ(second.last, p.onesColumn);
  EXPECT_TRUE(grid.Holds(top + 1, std::min(first.first, second.first) - 2, CellRole::Operator))
      << "the sign stands one blank cell left of the wider operand";
  for (int column = 0; column <= p.onesColumn; ++column) {
    EXPECT_TRUE(grid.Holds(top + 2, column, CellRole::Rule)) << "rule column " << column;
  }
}

// Columns of the carries, from the sums of the places below them.
std::map<int, int> ExpectedCarries(Long a, Long b) {
  std::map<int, int> carries;
  for (int place = 1; place <= 4; ++place) {
    const Long bound = PowerOfTen(place);
    if (a % bound + b % bound >= bound) carries[place] = 1;
  }
  return carries;
}

void CheckAddition(const Grid& grid, Long a, Long b) {
  const WorkedProblem& p = grid.problem();
  CheckOperandBlock(grid, a, b);
  // The answer stands three rows below the first operand: second operand, rule, answer.
  const Grid::Number sum = grid.Read(p.operandRow + 3, CellRole::Answer);
  EXPECT_EQ(sum.value, a + b);
  EXPECT_EQ(sum.last, p.onesColumn);

  std::map<int, int> marked;
  for (const WorkedCell& cell : p.cells) {
    // Keyed by place, counted from the ones column leftwards.
    if (cell.role == CellRole::CarryMark) marked[p.onesColumn - cell.column] = ValueOf(cell);
  }
  EXPECT_EQ(marked, ExpectedCarries(a, b));
  // Each column: its carry and digits make its sum digit and the carry of the next column.
  for (int place = 0; place < DigitCount(a + b); ++place) {
    const int column = p.onesColumn - place;
    const int held = DigitAt(a, place) + DigitAt(b, place) + (marked.contains(place) ? 1 : 0);
    const int passed = marked.contains(place + 1) ? 1 : 0;
    EXPECT_EQ(held, DigitAt(a + b, place) + 10 * passed) << "column " << column;
  }
}

void CheckSubtraction(const Grid& grid, Long a, Long b) {
  const WorkedProblem& p = grid.problem();
  CheckOperandBlock(grid, a, b);
  const Grid::Number difference = grid.Read(p.operandRow + 3, CellRole::Answer);
  EXPECT_EQ(difference.value, a - b);
  EXPECT_EQ(difference.last, p.onesColumn);

  const int places = DigitCount(a);
  // A place received 10 exactly when what stands of a up to it is smaller than b's.
  const auto received = [&](int place) {
    return place >= 0 && a % PowerOfTen(place + 1) < b % PowerOfTen(place + 1);
  };
  for (int place = 0; place < places; ++place) {
    SCOPED_TRACE("place " + std::to_string(place));
    const int column = p.onesColumn - place;
    const int digit = DigitAt(a, place);
    const bool lent = received(place - 1);
    const std::vector<const WorkedCell*> marks = grid.MarksAbove(column);
    const WorkedCell* operandDigit = grid.At(p.operandRow, column);
    ASSERT_NE(operandDigit, nullptr);

    std::vector<CellRole> roles;
    for (const WorkedCell* mark : marks) roles.push_back(mark->role);
    std::vector<CellRole> expected;
    // A zero that lends has nothing to lend until it receives 10 itself. It gets a borrow mark and
    // then the reduced digit 9 on the tier above.
    if (lent && digit == 0) {
      expected = {CellRole::BorrowMark, CellRole::ReducedDigit};
    } else {
      // A leading 1 that lends drops to 0, which is not written. For example, the thousands of
      // 1000 − 1 get no reduced digit.
      const bool leadingZero = place == places - 1 && digit == 1;
      if (lent && !leadingZero) expected.push_back(CellRole::ReducedDigit);
      if (received(place)) expected.push_back(CellRole::BorrowMark);
    }
    EXPECT_EQ(roles, expected) << "marks from the lowest tier up";
    // The operand digit is struck only when it lent and is not zero; a lending zero keeps its
    // digit, and its borrow mark is struck instead.
    EXPECT_EQ(operandDigit->struck, lent && digit != 0);

    // What the column held: its unstruck digit and marks; less b's digit, the difference's.
    int held = operandDigit->struck ? 0 : digit;
    for (const WorkedCell* mark : marks) {
      if (!mark->struck) held += ValueOf(*mark);
      if (mark->role == CellRole::BorrowMark) {
        EXPECT_EQ(ValueOf(*mark), 10);
      }
      EXPECT_EQ(mark->struck, mark->role == CellRole::BorrowMark && digit == 0 && lent);
    }
    EXPECT_EQ(held - DigitAt(b, place), DigitAt(a - b, place));
  }
}

// Only the multiplier's non-zero digits get partial-product rows, and the ones column's partial
// ends furthest right.
void CheckMultiplication(const Grid& grid, Long a, Long b) {
  const WorkedProblem& p = grid.problem();
  CheckOperandBlock(grid, a, b);
  std::vector<std::pair<int, int>> multiplier;  // place, non-zero digit
  for (int place = 0; place < DigitCount(b); ++place) {
    if (DigitAt(b, place) != 0) multiplier.push_back({place, DigitAt(b, place)});
  }
  // With a = 0 or at most one non-zero multiplier digit, the product goes straight under the rule,
  // with no partials.
  const bool oneRow = a == 0 || multiplier.size() <= 1;
  int row = p.operandRow + 3;
  if (!oneRow) {
    Long sum = 0;
    for (const auto& [place, digit] : multiplier) {
      const Grid::Number partial = grid.Read(row++, CellRole::PartialProduct);
      EXPECT_EQ(partial.value, a * digit) << "partial product of the digit at place " << place;
      // Each partial ends under its multiplier digit, one column further left per place.
      EXPECT_EQ(partial.last, p.onesColumn - place) << "partial product of place " << place;
      sum += partial.value * PowerOfTen(place);
    }
    EXPECT_EQ(sum, a * b);
    EXPECT_TRUE(grid.Holds(row++, p.onesColumn, CellRole::Rule));
  }
  const Grid::Number product = grid.Read(row, CellRole::Answer);
  EXPECT_EQ(product.value, a * b);
  EXPECT_EQ(product.last, p.onesColumn);
  // The product must be the last row of the grid.
  EXPECT_EQ(row + 1, p.rows);

  // A product in one row carries what each place of a times the digit passes to the next place.
  std::map<int, int> expected;
  // Carry marks are expected only on one-row products. The carry out of a's top place goes into
  // the product and gets no mark.
  if (oneRow && !multiplier.empty()) {
    const int digit = multiplier.front().second;
    for (int place = 1; place < DigitCount(a); ++place) {
      const Long below = PowerOfTen(place);
      // For example, 36 × 7 at place 1: 6 × 7 = 42, and 42 / 10 gives a carry of 4 over the tens.
      const int carry = static_cast<int>(a % below * digit / below);
      if (carry != 0) expected[place] = carry;
    }
  }
  std::map<int, int> marked;
  for (const WorkedCell& cell : p.cells) {
    if (cell.role == CellRole::CarryMark) marked[p.onesColumn - cell.column] = ValueOf(cell);
  }
  EXPECT_EQ(marked, expected);
}

// The divisor stands left of the bracket and the dividend right of it, ending in the ones column.
// The bracket also fills the row above, and the quotient sits two rows above the dividend.
void CheckDivision(const Grid& grid, Long dividend, Long divisor) {
  const WorkedProblem& p = grid.problem();
  const int top = p.operandRow;
  const int width = DigitCount(dividend);
  const int bracket = p.onesColumn - width;
  ASSERT_TRUE(grid.Holds(top, bracket, CellRole::Bracket));
  EXPECT_TRUE(grid.Holds(top - 1, bracket, CellRole::Bracket));
  const Grid::Number writtenDivisor = grid.Read(top, CellRole::Operand, 0, bracket - 1);
  EXPECT_EQ(writtenDivisor.value, divisor);
  EXPECT_EQ(writtenDivisor.last, bracket - 1) << "the divisor stands by the bracket";
  const Grid::Number written = grid.Read(top, CellRole::Operand, bracket + 1);
  EXPECT_EQ(written.value, dividend);
  EXPECT_EQ(written.last, p.onesColumn);

  // The dividend's digit in a column, and what stands of it up to that column.
  const auto digitIn = [&](int column) { return DigitAt(dividend, p.onesColumn - column); };
  // For example, with dividend 156 and the ones column at 7, column 6 gives 156 / 10 = 15. Columns
  // at or left of the bracket give 0.
  const auto prefixTo = [&](int column) {
    return column <= bracket ? 0 : dividend / PowerOfTen(p.onesColumn - column);
  };

  const Grid::Number quotient = grid.Read(top - 2, CellRole::QuotientDigit);
  EXPECT_EQ(quotient.value, dividend / divisor);
  EXPECT_EQ(quotient.last, p.onesColumn);
  // For example, 156 ÷ 12: the prefix 1 is below 12 and 15 is not, so the quotient starts over the
  // 5. A dividend below the divisor gets quotient 0 in the ones column.
  if (dividend >= divisor) {
    EXPECT_GE(prefixTo(quotient.first), divisor) << "the divisor fits below the first digit";
    EXPECT_LT(prefixTo(quotient.first - 1), divisor) << "and not one place earlier";
  } else {
    EXPECT_EQ(quotient.first, p.onesColumn);
  }
  const Long remainder = dividend % divisor;
  const Grid::Number answerRemainder = grid.Read(top - 2, CellRole::AnswerRemainder);
  EXPECT_EQ(answerRemainder.value, remainder);
  // The remainder word takes three cells, and appears exactly when a remainder does.
  EXPECT_EQ(grid.CountOf(CellRole::RemainderWord), remainder == 0 ? 0 : 3);
  EXPECT_EQ(answerRemainder.first >= 0, remainder != 0);

  // Walk the steps: product, rule, then the line that the next product works on.
  Long partial = 0;
  int partialFirst = bracket + 1;
  int row = top + 1;
  int steps = 0;
  for (int column = quotient.first; column <= p.onesColumn; ++column) {
    const int digit = ValueOf(*grid.At(top - 2, column));
    // The first step's partial is everything of the dividend up to the quotient's first column.
    if (column == quotient.first) partial = prefixTo(column);
    // A zero quotient digit has no step; its dividend digit is brought down into the next step's
    // line.
    if (digit == 0) continue;
    SCOPED_TRACE("step over column " + std::to_string(column));
    ++steps;
    if (row > top + 1) {
      // The line over this product: the difference, then the digits brought down beside it.
      const Long difference = grid.Read(row - 1, CellRole::Difference).value;
      const Grid::Number brought = grid.Read(row - 1, CellRole::BroughtDown);
      ASSERT_EQ(brought.last, column) << "brought down up to the quotient digit's column";
      for (int c = brought.first; c <= brought.last; ++c) {
        EXPECT_EQ(ValueOf(*grid.At(row - 1, c)), digitIn(c)) << "brought-down digit " << c;
      }
      const int broughtCount = column - partialFirst;
      EXPECT_EQ(difference, partial) << "the difference of the last step";
      // Appends the dividend digits passed since the last step. For example, 156 ÷ 12 leaves 15 −
      // 12 = 3 after the first step. One column on, 3 × 10 + 156 % 10 = 36.
      partial = partial * PowerOfTen(broughtCount) + prefixTo(column) % PowerOfTen(broughtCount);
      EXPECT_EQ(difference * PowerOfTen(brought.last - brought.first + 1) + brought.value, partial)
          << "the line spells the partial dividend";
    }
    const Grid::Number product = grid.Read(row, CellRole::StepProduct);
    EXPECT_EQ(product.value, divisor * digit);
    EXPECT_EQ(product.last, column);
    // For example, 36 / 12 = 3.
    EXPECT_EQ(partial / divisor, digit) << "the quotient digit is what the divisor fits";
    const Grid::Number rule = grid.Read(row + 1, CellRole::Rule);
    EXPECT_EQ(rule.last, column);
    // The rule spans the partial before its product is taken away.
    EXPECT_EQ(rule.last - rule.first + 1, DigitCount(partial)) << "the rule spans the partial";
    partial -= product.value;
    partialFirst = column;
    // Each step takes three rows: product, rule, and the line the next step works on.
    row += 3;
  }
  EXPECT_EQ(grid.CountOf(CellRole::StepProduct) > 0, dividend >= divisor);
  int nonZero = 0;
  for (int column = quotient.first; column <= quotient.last; ++column) {
    nonZero += ValueOf(*grid.At(top - 2, column)) != 0;
  }
  EXPECT_EQ(steps, nonZero);
  // After the last step, the line under its rule holds the remainder, smaller than the divisor and
  // ending in the ones column.
  if (dividend >= divisor) {
    const Grid::Number last = grid.Read(row - 1, CellRole::Remainder);
    EXPECT_EQ(last.value, remainder);
    EXPECT_EQ(last.last, p.onesColumn);
    EXPECT_LT(last.value, divisor);
    EXPECT_EQ(row, p.rows) << "the remainder is the last line";
  } else {
    EXPECT_EQ(p.rows, top + 1) << "no work under a dividend smaller than the divisor";
  }
}

void CheckWorkedProblem(Integer opKind, Long a, Long b) {
  const std::optional<WorkedProblem> worked = WorkColumnProblem(opKind, a, b);
  ASSERT_TRUE(worked.has_value());
  // Built without a leading literal: GCC 12 warns falsely of overlapping copies otherwise.
  std::string trace = ToUtf8(WorkedText(*worked));
  trace.insert(trace.begin(), '\n');
  SCOPED_TRACE(trace);
  // Building the Grid already checks bounds, shared places and cell order.
  const Grid grid(*worked);
  switch (opKind) {
    case kOpAdd:
      return CheckAddition(grid, a, b);
    case kOpSubtract:
      return CheckSubtraction(grid, a, b);
    case kOpMultiply:
      return CheckMultiplication(grid, a, b);
    // Any code other than the first three is checked as a division.
    default:
      return CheckDivision(grid, a, b);
  }
}

struct ColumnSetting {
  Integer opKind;
  Integer carryMode;
  Integer rangeMode;
};

// Every setting of a column sheet: each operation under each range mode, additions and
// subtractions also under each carry rule; the free range at its widest, 0 to 9999.
std::vector<ColumnSetting> ColumnSettings() {
  std::vector<ColumnSetting> settings;
  for (Integer op : {kOpAdd, kOpSubtract, kOpMultiply, kOpDivide}) {
    const bool carryRules = op == kOpAdd || op == kOpSubtract;
    for (Integer mode = 0; mode <= 9; ++mode) {
      for (Integer carry : {kCarryMixed, kCarryNone, kCarryRequired}) {
        // Only additions and subtractions vary their carry rule; multiplications and divisions get
        // one setting per range mode.
        if (!carryRules && carry != kCarryMixed) continue;
        settings.push_back({op, carry, mode});
      }
    }
  }
  return settings;
}

TEST(WorkedArithmetic, RandomProblemsOfEveryColumnSettingAddUp) {
  CountingClock clock;
  RandomSource random(clock, 20240611);
  constexpr int kProblemsPerSetting = 150;
  for (const ColumnSetting& setting : ColumnSettings()) {
    // The free range is given bounds 0 and 10000; every other mode gets 1 and 9.
    WorksheetState s = AppliedSettings(setting.opKind, setting.carryMode, setting.rangeMode,
                                       setting.rangeMode == kRangeFree ? 0 : 1,
                                       setting.rangeMode == kRangeFree ? 10000 : 9);
    for (int i = 0; i < kProblemsPerSetting; ++i) {
      if (DrawAcceptedProblem(s, random, {.divisorAtMostThreeDigits = true}) !=
          DrawResult::Accepted) {
        break;  // no pair fits this setting, as 2桁−3桁
      }
      SCOPED_TRACE("operation " + std::to_string(s.OpKind) + ", range mode " +
                   std::to_string(s.RangeMode) + ": " + std::to_string(s.OperandA) + " and " +
                   std::to_string(s.OperandB));
      CheckWorkedProblem(s.OpKind, s.OperandA, s.OperandB);
      // Stops at the first failing problem, so one broken rule does not repeat through every
      // setting.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// What column sheets never draw but the key must still get right.
TEST(WorkedArithmetic, DivisionsWithARemainderAddUp) {
  CountingClock clock;
  RandomSource random(clock, 7);
  for (int i = 0; i < 3000; ++i) {
    const Long dividend = random.Draw(0, 10000);
    // Even draws allow divisors up to 999, and odd draws only up to 20, which gives long quotients
    // with many steps.
    const Long divisor = random.Draw(1, i % 2 == 0 ? 999 : 20);
    SCOPED_TRACE(std::to_string(dividend) + " ÷ " + std::to_string(divisor));
    CheckWorkedProblem(kOpDivide, dividend, divisor);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace tavimo

#include "worked/work_division.h"

#include <string_view>
#include <utility>
#include <vector>

#include "core/problem.h"
#include "worked/worked_grid_builder.h"

namespace tavimo {

namespace {

// Rows in the builder's coordinates: the work goes on downwards from the dividend's row.
constexpr int kQuotientRow = -2;
constexpr int kRoofRow = -1;
constexpr int kDividendRow = 0;

void PutBracketAndOperands(WorkedGridBuilder& grid, Long dividend, Long divisor) {
  const int width = DigitCount(dividend);
  grid.PutNumber(kDividendRow, 0, dividend, CellRole::Operand);
  grid.Put(kDividendRow, -width, CellRole::Bracket, u'│');
  grid.PutNumber(kDividendRow, -width - 1, divisor, CellRole::Operand);
  grid.Put(kRoofRow, -width, CellRole::Bracket, u'┌');
  for (int column = -width + 1; column <= 0; ++column) {
    grid.Put(kRoofRow, column, CellRole::Bracket, u'─');
  }
}

// 「あまり R」 after the quotient, whose last digit stands in the ones column, with a blank cell on
// either side of the word.
void PutRemainderAnswer(WorkedGridBuilder& grid, Long remainder) {
  constexpr std::u16string_view kWord = u"あまり";
  int column = 1;
  for (char16_t character : kWord) {
    grid.Put(kQuotientRow, ++column, CellRole::RemainderWord, character);
  }
  grid.PutNumber(kQuotientRow, column + 1 + DigitCount(remainder), remainder,
                 CellRole::AnswerRemainder);
}

// The steps of a long division: たてる, かける, ひく, おろす for each place from the first where
// the divisor fits, which a dividend at least the divisor has.
class LongDivision {
 public:
  LongDivision(WorkedGridBuilder& grid, Long dividend, Long divisor)
      : grid_(grid), digits_(DigitsLeftFirst(dividend)), divisor_(divisor) {}

  void Work() {
    std::size_t index = 0;
    Long partial = digits_[0];
    while (partial < divisor_) partial = partial * 10 + digits_[++index];
    for (;; ++index) {
      const int column = ColumnOf(index);
      const Long quotientDigit = partial / divisor_;
      grid_.PutNumber(kQuotientRow, column, quotientDigit, CellRole::QuotientDigit);
      if (quotientDigit != 0) partial = MultiplyAndSubtract(partial, quotientDigit, column);
      if (index + 1 == digits_.size()) break;
      partial = partial * 10 + digits_[index + 1];  // brought down; written with its line
    }
    PutLine(partial, ColumnOf(index), true);
  }

 private:
  static std::vector<int> DigitsLeftFirst(Long value) {
    const std::vector<int> onesFirst = DigitsOnesFirst(value);
    return {onesFirst.rbegin(), onesFirst.rend()};
  }

  int ColumnOf(std::size_t index) const {
    return static_cast<int>(index) - static_cast<int>(digits_.size()) + 1;
  }

  // Puts the product under the partial dividend ending in column, and a rule over the width of
  // the partial dividend; returns the difference, whose line is written once the digits brought
  // down beside it are known.
  Long MultiplyAndSubtract(Long partial, Long quotientDigit, int column) {
    if (lineRow_ != kDividendRow) PutLine(partial, column, false);
    const Long product = divisor_ * quotientDigit;
    const int productRow = lineRow_ + 1;
    grid_.PutNumber(productRow, column, product, CellRole::StepProduct);
    grid_.PutRule(productRow + 1, column - DigitCount(partial) + 1, column);
    lineRow_ = productRow + 2;
    differenceColumn_ = column;
    return partial - product;
  }

  // A line of the work: the difference, then the digits brought down beside it, without leading
  // zeros; the last line is the remainder.
  void PutLine(Long value, int lastColumn, bool remainder) {
    const std::vector<int> digits = DigitsOnesFirst(value);
    for (std::size_t place = 0; place < digits.size(); ++place) {
      const int column = lastColumn - static_cast<int>(place);
      const CellRole role = remainder                     ? CellRole::Remainder
                            : column <= differenceColumn_ ? CellRole::Difference
                                                          : CellRole::BroughtDown;
      grid_.PutNumber(lineRow_, column, digits[place], role);
    }
  }

  WorkedGridBuilder& grid_;
  std::vector<int> digits_;
  Long divisor_;
  int lineRow_ = kDividendRow;  // the row of the partial dividend being worked on
  int differenceColumn_ = 0;    // the last column of that line's difference
};

}  // namespace

WorkedProblem WorkDivision(Long dividend, Long divisor) {
  WorkedGridBuilder grid;
  PutBracketAndOperands(grid, dividend, divisor);
  if (dividend < divisor) {
    grid.PutNumber(kQuotientRow, 0, 0, CellRole::QuotientDigit);
  } else {
    LongDivision(grid, dividend, divisor).Work();
  }
  if (dividend % divisor != 0) PutRemainderAnswer(grid, dividend % divisor);
  return std::move(grid).Finish();
}

}  // namespace tavimo

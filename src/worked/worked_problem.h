#pragma once

#include <string>
#include <vector>

namespace tavimo {

// A worked column problem (筆算) as a teacher writes it on the answer key: a grid of cells in the
// sheet's fixed-pitch face, one cell per column, rows from the top and columns from the left.
// Nothing here draws; a page painter and the text art read the same grid.

// What a cell holds, so that a painter can size and colour it: marks small and light, answers
// red, the work in between like the problem's own digits.
enum class CellRole {
  Operand,          // a digit of either operand; in a division, of the divisor or the dividend
  Operator,         // ＋, － or × at the left of the second operand
  Rule,             // one cell of a rule (─), which runs over neighbouring cells of its row
  Answer,           // a digit of the sum, the difference or the product
  CarryMark,        // small: a carry, above the column that received it
  BorrowMark,       // small: the 10 a column received from the column to its left
  ReducedDigit,     // small: what a lending digit, or a received 10 that lent on, became
  PartialProduct,   // a digit of the multiplicand times one digit of the multiplier
  Bracket,          // ┌ corner, ─ roof over the dividend, │ between divisor and dividend
  QuotientDigit,    // on the roof, above the last digit of the partial dividend it divides
  RemainderWord,    // あ, ま, り after the quotient
  AnswerRemainder,  // R of 「あまり R」
  StepProduct,      // division: the divisor times one quotient digit (かける)
  Difference,       // division: what a subtraction left (ひく), when the work goes on
  BroughtDown,      // division: a digit of the dividend brought down beside it (おろす)
  Remainder,        // division: the last line of the work, a single 0 when it comes out exactly
};

// Marks are written small within their cell, lighter than the digits.
constexpr bool IsMark(CellRole role) {
  return role == CellRole::CarryMark || role == CellRole::BorrowMark ||
         role == CellRole::ReducedDigit;
}

struct WorkedCell {
  int row = 0;
  int column = 0;
  CellRole role = CellRole::Operand;
  // A full-size cell holds one full-width character as the sheet prints it (０ … ９, ＋, ─, ┌,
  // あ); a mark holds its value in half-width digits ("1", "10"), which fit one cell side by side.
  std::u16string text;
  // A slash through the cell: a digit that lent, or a received 10 that lent on.
  bool struck = false;

  friend bool operator==(const WorkedCell&, const WorkedCell&) = default;
};

struct WorkedProblem {
  int rows = 0;
  int columns = 0;
  // Where the key meets the problem sheet's block: the column of the operands' last digit (the
  // dividend's in a division) and the row of the first operand (the dividend's).
  int onesColumn = 0;
  int operandRow = 0;
  // Ordered by row, then column; a place without a cell is empty.
  std::vector<WorkedCell> cells;

  friend bool operator==(const WorkedProblem&, const WorkedProblem&) = default;
};

// Marks a teacher may leave out of a key.
struct WorkedOptions {
  bool carryMarks = true;         // additions
  bool productCarryMarks = true;  // products written in one row
  bool borrowMarks = true;        // subtractions: the strokes, the reduced digits and the 10s
};

}  // namespace tavimo

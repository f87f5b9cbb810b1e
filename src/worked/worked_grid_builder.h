#pragma once

#include <string>
#include <vector>

#include "core/worksheet_state.h"
#include "worked/worked_problem.h"

namespace tavimo {

// Collects the cells of one worked problem in coordinates that every operation shares: row 0 is
// the first operand's (the dividend's), column 0 the ones column, rows above and columns to the
// left negative. Finish moves the grid so that it starts at row 0 and column 0.
class WorkedGridBuilder {
 public:
  // A full-size cell holding one character.
  void Put(int row, int column, CellRole role, char16_t character);

  // The digits of a non-negative value, the last one in lastColumn.
  void PutNumber(int row, int lastColumn, Long value, CellRole role);

  // A small mark holding a value.
  void PutMark(int row, int column, CellRole role, int value, bool struck = false);

  // One rule cell for each column from firstColumn to lastColumn.
  void PutRule(int row, int firstColumn, int lastColumn);

  void Strike(int row, int column);

  // The leftmost column any cell so far stands in.
  int LeftmostColumn() const;

  WorkedProblem Finish() &&;

 private:
  std::vector<WorkedCell> cells_;
};

// The decimal digits of a non-negative value, ones first; 0 has one digit.
std::vector<int> DigitsOnesFirst(Long value);

}  // namespace tavimo

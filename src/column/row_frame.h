#pragma once

#include <string>

#include "core/worksheet_state.h"

namespace tavimo {

// Column sheets lay their problems out three to a row. These are the pieces every row layout
// shares: which problems share the row, where their operands come from, and the number line.

// Problem numbers the per-problem tables can hold (1 to 15).
bool IsColumnProblemNumber(int problemNumber);

// The slot of a problem in its row: 1, 2, or 3 for the third problem.
int SlotOf(int problemNumber);

// The number of the problem that opens the row of the given problem.
int FirstOfRow(int problemNumber);

// The operands of problem k of the current row: the problem being added is still in OperandA and
// OperandB, the earlier ones of its row were stored in ColA and ColB.
Long FirstOperandOf(const WorksheetState& state, int problemNumber);
Long SecondOperandOf(const WorksheetState& state, int problemNumber);

// A value behind one blank cell, where a sign would stand, so that operands of different lengths
// end in the same column.
std::u16string SpacedNumber(Long value);

// "[1]（k）[1]" for each problem from first to last. A piece and its gap take ten cells, so the gap
// shrinks by one once the numbers have two digits.
std::u16string NumberLine(int first, int last);

}  // namespace tavimo

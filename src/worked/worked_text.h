#pragma once

#include <string>

#include "worked/worked_problem.h"

namespace tavimo {

// A worked problem as text art, for people without a printer and for comparing whole grids. One
// line per row, joined by "\n" without one after the last line; one character per cell, in the
// sheet's full-width characters, so that the lines stand in a fixed-pitch Japanese face.
// - A full-size cell is its character: ０ … ９, ＋ － ×, ─ for a rule, ┌ ─ │ for the
//   bracket, あ ま り.
// - A mark is its half-width digits, right-aligned in the width of one cell: " 1", "10".
// - An empty cell is U+3000, left out at the end of a line.
// - A struck cell has U+0338 COMBINING LONG SOLIDUS OVERLAY after it, which takes no width.
// 82 − 47, where the tens lend (8 struck, 7 above) and the ones receive a small 10:
//   　　 710
//   　　８̸２
//   －　４７
//   ────
//   　　３５
std::u16string WorkedText(const WorkedProblem& problem);

}  // namespace tavimo

#pragma once

#include "class_set/set_page_frame.h"
#include "core/sheet_side.h"
#include "drill/grid_set.h"
#include "output/page_model.h"

namespace tavimo {

// Where a grid stands on its page: square cells, the top row of numbers and the column of left
// numbers among them (at the right for left-handed pupils), the sign in the corner.
struct GridPlacement {
  double cell = 0;  // the side of a cell, in points
  double left = 0;  // the grid's outer edges
  double top = 0;
  int rows = 10;     // of cells, below the top numbers
  int columns = 10;  // of cells, beside the left numbers
  bool numbersAtRight = false;

  // The left edge of the cells of the grid's column (0 .. columns - 1), and of the column of left
  // numbers.
  double ColumnLeft(int column) const;
  double NumbersLeft() const;
  double RowTop(int row) const { return top + cell * (row + 1); }
  double Width() const { return cell * (columns + 1); }
  double Height() const { return cell * (rows + 1); }
};

// The largest grid the body holds, its cells no larger than a pupil's writing needs, centred
// across the body. A grid of fewer columns than rows has the cells of a square grid of its rows,
// so that it is as easy to write in as the grids of every other sheet of its side.
GridPlacement GridPlacementOf(int rows, int columns, bool leftHanded, const PageBox& body,
                              double scale);

// A 百ます page: the heading of the set's pages (title, 名前, the day, the score out of the grid's
// cells, the code in the corner), a time box 「　分　　秒」, and the grid; on the answer page every
// cell holds its answer in red.
Page LayOutGridPage(const GridSet& set, const GridSheet& sheet, SheetSide side, const Paper& paper,
                    TextWidths& widths);

}  // namespace tavimo

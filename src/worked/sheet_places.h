#pragma once

#include <optional>
#include <string>
#include <vector>

#include "output/page_model.h"
#include "output/print_sheet.h"

namespace tavimo {

// Where the printed column problem sheet puts its lines and problems, read off the pages that
// PrintTextPages lays the print job out on, so that whatever else is drawn at these places (a
// key) lies over the sheet as printed. Tops are in points from the top of the page.

struct PrintedLine {
  int page = 0;
  double left = 0;
  double top = 0;
  std::u16string text;
};

struct PrintedProblem {
  int number = 0;
  // The left edge of the cell of the first operand's last digit (the dividend's in a division).
  double onesLeft = 0;
  // Where "（n）" stands on the number line, from its left edge to its right edge.
  double numberLeft = 0;
  double numberRight = 0;
};

// A row of up to three problems: their number line and the line of their first operands (of
// the divisors and dividends in a division row), two lines below it.
struct PrintedRow {
  PrintedLine numberLine;
  PrintedLine operandLine;
  std::vector<PrintedProblem> problems;
};

struct PrintedSheet {
  std::u16string face;
  double points = 0;  // the size the job prints in, which is also the height of a line
  std::optional<PrintedLine> titleLine;  // the header's line: the first that prints
  std::vector<PrintedRow> rows;          // in the order they print
};

// The places of the problems numbered (each found by its "（n）" on a number line below the
// header, in any order); a number the sheet does not show has no place.
PrintedSheet LocatePrintedProblems(const PrintJob& job, const std::vector<int>& numbers,
                                   const Paper& paper, TextWidths& widths);

}  // namespace tavimo

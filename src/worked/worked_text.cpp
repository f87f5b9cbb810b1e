/*
 * Renders a worked grid as text art. Each cell's text is put into a rows × columns grid, then each
 * row is joined, with an ideographic space for each empty cell and its trailing empty cells
 * dropped.
 */
#include "worked/worked_text.h"

#include <vector>

#include "core/sheet_text.h"

namespace tavimo {

namespace {

constexpr char16_t kStrokeOverlay = u'\u0338';

// A mark's half-width digits take the width of one full-width cell.
std::u16string CellText(const WorkedCell& cell) {
  std::u16string text = cell.text;
  // A one-character mark gets a leading space, so it fills two half-width places, the width of one
  // full-width cell; an empty mark gets two spaces, and a longer one is left as is.
  if (IsMark(cell.role) && text.size() < 2) text.insert(0, 2 - text.size(), u' ');
  if (cell.struck) text += kStrokeOverlay;
  return text;
}

}  // namespace

std::u16string WorkedText(const WorkedProblem& problem) {
  std::vector<std::vector<std::u16string>> grid(problem.rows,
                                                std::vector<std::u16string>(problem.columns));
  for (const WorkedCell& cell : problem.cells) grid[cell.row][cell.column] = CellText(cell);
  std::u16string text;
  for (std::size_t row = 0; row < grid.size(); ++row) {
    if (row > 0) text += u'\n';
    // Trailing empties are trimmed, so a row with nothing left adds only its line break.
    std::size_t end = grid[row].size();
    while (end > 0 && grid[row][end - 1].empty()) --end;
    for (std::size_t column = 0; column < end; ++column) {
      text += grid[row][column].empty() ? std::u16string(1, kIdeographicSpace) : grid[row][column];
    }
  }
  return text;
}

}  // namespace tavimo

#include "drill/grid_page.h"

#include <algorithm>
#include <string>

#include "class_set/normal_set_page.h"
#include "class_set/sheet_heading.h"
#include "core/division_answer.h"
#include "core/problem.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

constexpr double kMillimetre = 72.0 / 25.4;
constexpr double kLargestCell = 20 * kMillimetre;  // on A4: a 5 × 5 grid is not set larger
constexpr double kLabelSize = 14;
constexpr double kThin = 0.5;
constexpr double kThick = 1.4;
constexpr double kNumberShare = 0.5;  // of a cell, the size of the numbers in it
constexpr double kAnswerShare = 0.45;
// A division's answer with a remainder: the quotient, and 「あまり２」 under it (four characters
// across a cell, with a margin).
constexpr double kQuotientShare = 0.36;
constexpr double kRemainderShare = 0.2;
constexpr double kRemainderGapShare = 0.06;

// 「　分　　秒」 with room to write the minutes and the seconds.
constexpr std::u16string_view kTimeLabel = u"タイム";
constexpr std::u16string_view kTime = u"\u3000\u3000分\u3000\u3000\u3000秒";

void Write(Page& page, double left, double top, std::u16string text, double size,
           Ink ink = kBlackInk) {
  page.texts.push_back({left, top, std::move(text), SetFace(), size, ink});
}

void Rule(Page& page, double x1, double y1, double x2, double y2, double width) {
  page.lines.push_back({x1, y1, x2, y2, width, kBlackInk});
}

// A text in the middle of a cell.
void Centred(Page& page, TextWidths& widths, double left, double top, double cell,
             const std::u16string& text, double size, Ink ink = kBlackInk) {
  const double width = widths.Width(text, SetFace(), size);
  Write(page, left + (cell - width) / 2, top + (cell - size) / 2, text, size, ink);
}

// A cell's answer in red: the answer alone in the middle, or, for a division that leaves
// something, the quotient above and 「あまり２」 under it, each on its own line and in its own
// size, so that both read in a cell of 9 mm.
void PlaceAnswer(Page& page, TextWidths& widths, double left, double top, double cell,
                 const Problem& problem, double size) {
  if (!HasRemainder(problem)) {
    Centred(page, widths, left, top, cell, DigitsOf(AnswerOf(problem)), size, kAnswerInk);
    return;
  }
  const double quotient = InQuarterPoints(cell * kQuotientShare);
  const double words = InQuarterPoints(cell * kRemainderShare);
  const double gap = cell * kRemainderGapShare;
  const double height = quotient + gap + words;
  const double quotientTop = top + (cell - height) / 2;
  const std::u16string digits = DigitsOf(AnswerOf(problem));
  Write(page, left + (cell - widths.Width(digits, SetFace(), quotient)) / 2, quotientTop, digits,
        quotient, kAnswerInk);
  const std::u16string remainder = RemainderText(problem, DigitsOf, u"");
  Write(page, left + (cell - widths.Width(remainder, SetFace(), words)) / 2,
        quotientTop + quotient + gap, remainder, words, kAnswerInk);
}

// The time box at the right of the body's top; returns where the grid may start.
double PlaceTimeBox(const PageBox& body, double scale, Page& page) {
  const double size = kLabelSize * scale;
  const double height = size * 2;
  const double width = static_cast<double>(kTime.size()) * size + size;
  const double left = body.right - width;
  Rule(page, left, body.top, body.right, body.top, 0.8);
  Rule(page, left, body.top + height, body.right, body.top + height, 0.8);
  Rule(page, left, body.top, left, body.top + height, 0.8);
  Rule(page, body.right, body.top, body.right, body.top + height, 0.8);
  Write(page, left + size * 0.5, body.top + (height - size) / 2, std::u16string(kTime), size);
  const double labelWidth = static_cast<double>(kTimeLabel.size()) * size;
  Write(page, left - labelWidth - size * 0.5, body.top + (height - size) / 2,
        std::u16string(kTimeLabel), size);
  return body.top + height + 8 * scale;
}

// Each upright line with the level line of its number, as far as the grid has either.
void PlaceGridLines(const GridPlacement& at, Page& page) {
  const double right = at.left + at.Width(), bottom = at.top + at.Height();
  for (int i = 0; i <= std::max(at.rows, at.columns) + 1; ++i) {
    // The lines that set the numbers apart from the cells are as heavy as the outer edge.
    if (i <= at.columns + 1) {
      const bool edge = i == 0 || i == at.columns + 1;
      const bool numbersEdge = at.numbersAtRight ? i == at.columns : i == 1;
      const double x = at.left + at.cell * i;
      Rule(page, x, at.top, x, bottom, edge || numbersEdge ? kThick : kThin);
    }
    if (i <= at.rows + 1) {
      const bool edge = i == 0 || i == at.rows + 1;
      const double y = at.top + at.cell * i;
      Rule(page, at.left, y, right, y, edge || i == 1 ? kThick : kThin);
    }
  }
}

}  // namespace

double GridPlacement::ColumnLeft(int column) const {
  return left + cell * (numbersAtRight ? column : column + 1);
}

double GridPlacement::NumbersLeft() const {
  return numbersAtRight ? left + cell * columns : left;
}

GridPlacement GridPlacementOf(int rows, int columns, bool leftHanded, const PageBox& body,
                              double scale) {
  GridPlacement at;
  at.rows = rows;
  at.columns = columns;
  at.numbersAtRight = leftHanded;
  const double cells = std::max(rows, columns) + 1;
  at.cell = std::min({body.Width() / cells, body.Height() / cells, kLargestCell * scale});
  at.left = body.left + (body.Width() - at.Width()) / 2;
  at.top = body.top;
  return at;
}

Page LayOutGridPage(const GridSet& set, const GridSheet& sheet, SheetSide side, const Paper& paper,
                    TextWidths& widths) {
  const SetPageFrame frame = SetPageFrameOf(paper);
  const bool answers = side == SheetSide::Answers;
  const HundredGrid& grid = sheet.grid;
  Page page;
  const SheetHeading heading{set.title, sheet.name, sheet.code, static_cast<int>(grid.CellCount()),
                             answers};
  PageBox body = PlaceSheetHeading(heading, frame, widths, page);
  body.top = PlaceTimeBox(body, frame.scale, page);
  const GridPlacement at =
      GridPlacementOf(static_cast<int>(grid.left.size()), static_cast<int>(grid.top.size()),
                      set.rules.leftHanded, body, frame.scale);
  PlaceGridLines(at, page);
  const double number = InQuarterPoints(at.cell * kNumberShare);
  const double answer = InQuarterPoints(at.cell * kAnswerShare);
  Centred(page, widths, at.NumbersLeft(), at.top, at.cell,
          std::u16string(1, SignOf(grid.operation)), number);
  for (std::size_t k = 0; k < grid.top.size(); ++k) {
    Centred(page, widths, at.ColumnLeft(static_cast<int>(k)), at.top, at.cell,
            DigitsOf(grid.top[k]), number);
  }
  for (std::size_t r = 0; r < grid.left.size(); ++r) {
    const double rowTop = at.RowTop(static_cast<int>(r));
    Centred(page, widths, at.NumbersLeft(), rowTop, at.cell, DigitsOf(grid.left[r]), number);
    if (!answers) continue;
    for (std::size_t k = 0; k < grid.top.size(); ++k) {
      PlaceAnswer(page, widths, at.ColumnLeft(static_cast<int>(k)), rowTop, at.cell,
                  Problem{grid.operation, grid.left[r], grid.top[k]}, answer);
    }
  }
  return page;
}

}  // namespace tavimo

/*
 * Lays out one pupil's record sheet from the box and scale of the set page frame. The page has a
 * title built from the set's title (or a default) plus a suffix, and a name line that carries the
 * sheet's name when it has one. Below these is a table with a heading row and kRecordTries
 * numbered rows holding date and time blanks. Under the table is a chart frame with a column for
 * each try and four level lines.
 */
#include "drill/record_page.h"

#include <array>
#include <string>

#include "class_set/normal_set_page.h"
#include "class_set/set_page_frame.h"
#include "core/sheet_text.h"

namespace tavimo {

namespace {

constexpr double kTitleSize = 22;
constexpr double kLabelSize = 14;
constexpr double kCellSize = 11;
constexpr std::u16string_view kRecord = u"のきろく";
constexpr std::u16string_view kUntitled = u"百ます計算";
constexpr std::u16string_view kNameLabel = u"名前";
constexpr std::u16string_view kChart = u"タイムのグラフ";

// The table's columns and their shares of its width.
constexpr std::array<std::u16string_view, 4> kHeads = {u"回", u"日付", u"タイム", u"正かいの数"};
// The shares add up to 1, so the column loop ends exactly at box.right, where the right edge is
// drawn.
constexpr std::array<double, 4> kShares = {0.12, 0.3, 0.3, 0.28};

void Write(Page& page, double left, double top, std::u16string text, double size) {
  page.texts.push_back({left, top, std::move(text), SetFace(), size, kBlackInk});
}

void Rule(Page& page, double x1, double y1, double x2, double y2, double width) {
  page.lines.push_back({x1, y1, x2, y2, width, kBlackInk});
}

void Centred(Page& page, TextWidths& widths, double left, double width, double top,
             const std::u16string& text, double size) {
  Write(page, left + (width - widths.Width(text, SetFace(), size)) / 2, top, text, size);
}

}  // namespace

Page LayOutRecordPage(const GridSet& set, const GridSheet& sheet, const Paper& paper,
                      TextWidths& widths) {
  const SetPageFrame frame = SetPageFrameOf(paper);
  const PageBox& box = frame.box;
  const double s = frame.scale;
  Page page;

  // The title and the name line.
  const std::u16string title =
      (set.title.empty() ? std::u16string(kUntitled) : set.title) + std::u16string(kRecord);
  // The title shrinks to fit 60% of the box width, counting each character as one size wide: a box
  // 500 wide and a title of 20 characters give a size of at most 15.
  const double titleSize =
      std::min(kTitleSize * s, box.Width() * 0.6 / static_cast<double>(title.size()));
  Write(page, box.left, box.top, title, titleSize);
  const double label = kLabelSize * s;
  const double nameTop = box.top + 36 * s;
  const double nameLineY = nameTop + label * 1.15;
  Write(page, box.left, nameTop, std::u16string(kNameLabel), label);
  const double lineLeft = box.left + label * 2.5;
  const double lineRight = box.left + box.Width() * 0.6;
  Rule(page, lineLeft, nameLineY, lineRight, nameLineY, 0.6);
  // The name sits just above the line, half a label in from its left end.
  if (!sheet.name.empty())
    Write(page, lineLeft + label * 0.5, nameLineY - label * 1.1, sheet.name, label);

  // The table of tries in the upper part of the page.
  const double tableTop = nameLineY + 16 * s;
  const double rowHeight = 20 * s;
  // The table has one heading row plus one row for each try.
  const double tableBottom = tableTop + rowHeight * (kRecordTries + 1);
  const double cell = kCellSize * s;
  double x = box.left;
  for (std::size_t c = 0; c < kHeads.size(); ++c) {
    const double width = box.Width() * kShares[c];
    Rule(page, x, tableTop, x, tableBottom, c == 0 ? 1.2 : 0.5);
    Centred(page, widths, x, width, tableTop + (rowHeight - cell) / 2, std::u16string(kHeads[c]),
            cell);
    x += width;
  }
  Rule(page, box.right, tableTop, box.right, tableBottom, 1.2);
  for (int row = 0; row <= kRecordTries + 1; ++row) {
    const double y = tableTop + rowHeight * row;
    // Heavy rules frame the table and set the heading row apart from the try rows.
    const bool heavy = row == 0 || row == 1 || row == kRecordTries + 1;
    Rule(page, box.left, y, box.right, y, heavy ? 1.2 : 0.5);
    if (row >= 1 && row <= kRecordTries) {
      Centred(page, widths, box.left, box.Width() * kShares[0], y + (rowHeight - cell) / 2,
              DigitsOf(row), cell);
    }
  }
  // The 日付 column says 「　月　日」 on each row, the タイム column 「　分　秒」.
  for (int row = 1; row <= kRecordTries; ++row) {
    const double top = tableTop + rowHeight * row + (rowHeight - cell) / 2;
    double left = box.left + box.Width() * kShares[0];
    Centred(page, widths, left, box.Width() * kShares[1], top, u"\u3000\u3000月\u3000\u3000日",
            cell);
    left += box.Width() * kShares[1];
    Centred(page, widths, left, box.Width() * kShares[2], top, u"\u3000\u3000分\u3000\u3000秒",
            cell);
  }

  // A plain chart area below: a frame, a column for each try, numbered along its foot.
  const double chartTop = tableBottom + 14 * s;
  Write(page, box.left, chartTop, std::u16string(kChart), cell);
  const double top = chartTop + cell * 1.6;
  // The chart stops two cells above the box bottom, which leaves room for the try numbers placed
  // 0.4 of a cell below it.
  const double bottom = box.bottom - cell * 2;
  Rule(page, box.left, top, box.right, top, 1.0);
  Rule(page, box.left, bottom, box.right, bottom, 1.0);
  Rule(page, box.left, top, box.left, bottom, 1.0);
  Rule(page, box.right, top, box.right, bottom, 1.0);
  // The box's width is split equally among the tries.
  const double column = box.Width() / kRecordTries;
  for (int t = 1; t <= kRecordTries; ++t) {
    const double left = box.left + column * (t - 1);
    // The first column's left edge is the frame itself, so the dividers start at the second
    // column.
    if (t > 1) Rule(page, left, top, left, bottom, 0.25);
    Centred(page, widths, left, column, bottom + cell * 0.4, DigitsOf(t), cell * 0.8);
  }
  for (int line = 1; line < 5; ++line) {
    // Four lines split the chart's height into fifths.
    const double y = top + (bottom - top) * line / 5;
    Rule(page, box.left, y, box.right, y, 0.25);
  }
  return page;
}

}  // namespace tavimo

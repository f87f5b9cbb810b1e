#include "worked/sheet_places.h"

#include <algorithm>
#include <string_view>

#include "core/sheet_text.h"
#include "output/page_layout.h"

namespace tavimo {

namespace {

// A block of a column row starts every ten cells: number, operands and bracket all stand in it.
constexpr std::size_t kBlockCells = 10;

std::vector<std::u16string_view> LinesOf(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(kCrLf, start);
    lines.push_back(text.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (end == std::u16string_view::npos) return lines;
    start = end + kCrLf.size();
  }
}

// The printed place of each line of the text; empty lines print nothing and have none.
std::vector<std::optional<PrintedLine>> PlacesOfLines(const std::vector<std::u16string_view>& lines,
                                                      const std::vector<Page>& pages) {
  std::vector<std::optional<PrintedLine>> places(lines.size());
  std::size_t line = 0;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    for (const PageText& text : pages[page].texts) {
      // PrintTextPages sets every line that has ink, in order, and nothing else.
      while (line < lines.size() && !IsInked(lines[line])) ++line;
      if (line == lines.size()) return places;
      places[line] = PrintedLine{static_cast<int>(page), text.left, text.top, text.text};
      ++line;
    }
  }
  return places;
}

bool IsFullWidthDigit(char16_t c) {
  return c >= u'０' && c <= u'９';
}

// The cell of the last digit within the block that starts at the given cell.
std::optional<std::size_t> LastDigitOfBlock(std::u16string_view line, std::size_t blockStart) {
  const std::size_t end = std::min(line.size(), blockStart + kBlockCells);
  for (std::size_t cell = end; cell > blockStart; --cell) {
    if (IsFullWidthDigit(line[cell - 1])) return cell - 1;
  }
  return std::nullopt;
}

}  // namespace

PrintedSheet LocatePrintedProblems(const PrintJob& job, const std::vector<int>& numbers,
                                   const Paper& paper, TextWidths& widths) {
  PrintedSheet sheet;
  sheet.face = job.face;
  sheet.points = job.points > 0 ? job.points : kStartingPoints;
  const std::vector<Page> pages = PrintTextPages(job.text, job.face, sheet.points, paper, widths);
  const std::vector<std::u16string_view> lines = LinesOf(job.text);
  const std::vector<std::optional<PrintedLine>> places = PlacesOfLines(lines, pages);

  // The first line with ink is the header's; problem numbers are looked for below it only, since
  // the title may hold anything.
  std::size_t firstRowLine = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!places[i]) continue;
    sheet.titleLine = places[i];
    firstRowLine = i + 1;
    break;
  }

  for (const int number : numbers) {
    std::u16string piece(1, kFullWidthOpenParen);
    piece += FullWidthNumber(number);
    piece += kFullWidthCloseParen;
    for (std::size_t i = firstRowLine; i + 2 < lines.size(); ++i) {
      const std::size_t open = lines[i].find(piece);
      if (open == std::u16string_view::npos) continue;
      const std::optional<PrintedLine>& numberLine = places[i];
      const std::optional<PrintedLine>& operandLine = places[i + 2];
      // "[1]（n）": the block starts one cell before the parenthesis.
      const std::optional<std::size_t> ones =
          open > 0 ? LastDigitOfBlock(lines[i + 2], open - 1) : std::nullopt;
      if (!numberLine || !operandLine || !ones) break;
      const auto widthOf = [&](std::u16string_view text) {
        return widths.Width(text, job.face, sheet.points);
      };
      const double onesLeft = operandLine->left + widthOf(lines[i + 2].substr(0, *ones));
      const double numberLeft = numberLine->left + widthOf(lines[i].substr(0, open));
      auto row = std::find_if(sheet.rows.begin(), sheet.rows.end(), [&](const PrintedRow& r) {
        return r.numberLine.page == numberLine->page && r.numberLine.top == numberLine->top;
      });
      if (row == sheet.rows.end()) {
        row = sheet.rows.insert(sheet.rows.end(), PrintedRow{*numberLine, *operandLine, {}});
      }
      row->problems.push_back({number, onesLeft, numberLeft, numberLeft + widthOf(piece)});
      break;
    }
  }
  std::sort(sheet.rows.begin(), sheet.rows.end(), [](const PrintedRow& a, const PrintedRow& b) {
    return a.numberLine.page != b.numberLine.page ? a.numberLine.page < b.numberLine.page
                                                  : a.numberLine.top < b.numberLine.top;
  });
  return sheet;
}

}  // namespace tavimo

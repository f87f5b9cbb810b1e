#include "worked/worked_key.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/sheet_header.h"
#include "core/sheet_text.h"
#include "output/page_layout.h"
#include "output/print_sheet.h"
#include "worked/sheet_places.h"
#include "worked/work_column_problem.h"
#include "worked/worked_page.h"
#include "worked/worked_text.h"

namespace tavimo {

namespace {

constexpr std::u16string_view kKeyMark = u"　－解　答－";
constexpr std::u16string_view kNameField = u"氏名";
constexpr std::u16string_view kKeyName = u"筆算の解答";
// A row pushed down by the work above it keeps half a line between that work and its numbers,
// and the rules of the work take half a line: a sheet of divisions with two steps each, or of
// products with two partial products, keeps its fifteen problems on one A4 page.
constexpr double kRowClearance = 0.5;
constexpr double kWorkRuleRow = 0.5;

std::optional<WorkedProblem> Worked(const KeySheet& sheet, int number,
                                    const WorkedOptions& options) {
  const auto problem =
      std::find_if(sheet.problems.begin(), sheet.problems.end(),
                   [number](const NumberedProblem& p) { return p.number == number; });
  if (problem == sheet.problems.end() || !problem->problem) return std::nullopt;
  return WorkColumnProblem(*problem->problem, options);
}

std::u16string_view WithoutEnd(std::u16string_view text, std::u16string_view end) {
  return text.ends_with(end) ? text.substr(0, text.size() - end.size()) : text;
}

std::u16string_view TrimmedSpaces(std::u16string_view text) {
  while (!text.empty() && text.back() == kIdeographicSpace) text.remove_suffix(1);
  while (!text.empty() && text.front() == kIdeographicSpace) text.remove_prefix(1);
  return text;
}

// The header's line: the first that prints. Its end marker, the ASCII space, is gone once the
// gap under the header has been repaired.
std::u16string_view SheetTitleLine(std::u16string_view sheet) {
  for (std::size_t start = 0; start <= sheet.size();) {
    const std::size_t end = std::min(sheet.find(kCrLf, start), sheet.size());
    const std::u16string_view line = sheet.substr(start, end - start);
    if (IsInked(line)) return line;
    start = end + kCrLf.size();
  }
  return {};
}

// Positions running down the pages: page k's top edge lies at k times the paper's height, so
// that rows can be moved on from page to page with one number.
class RunningPages {
 public:
  explicit RunningPages(const Paper& paper)
      : height_(paper.height),
        top_(std::max(kTopMargin, paper.leastTop)),
        bottom_(paper.height - std::max(kBottomMargin, paper.leastBottom)) {}

  double At(int page, double top) const { return page * height_ + top; }
  int PageOf(double running) const { return static_cast<int>(std::floor(running / height_)); }
  double TopOf(int page) const { return At(page, top_); }
  double BottomOf(int page) const { return At(page, bottom_); }
  double OnPage(double running, int page) const { return running - page * height_; }

 private:
  double height_, top_, bottom_;
};

constexpr double kTouch = 1e-6;

// A row of the key on the running pages: the top of its numbers and of its operands' row, and
// how far its work reaches above and below the latter.
struct KeyRow {
  double numbers, operands, workAbove, workBelow, em;

  double Top() const { return std::min(numbers, operands - workAbove); }
  double Bottom() const { return std::max(numbers + em, operands + workBelow); }
  void MoveDown(double by) {
    numbers += by;
    operands += by;
  }
};

struct PlacedProblem {
  PrintedProblem printed;
  WorkedProblem grid;
};

// A box on the page, in points, across from left to right and down from top to bottom.
struct Box {
  double left, right, top, bottom;

  bool Meets(const Box& other) const {
    return left < other.right - kTouch && other.left < right - kTouch &&
           top < other.bottom - kTouch && other.top < bottom - kTouch;
  }
};

// Whether anything the work puts above the operands (marks, a quotient) stands on one of the
// numbers of the row. Heights are from the top of the operands' row; numbersTop lies above it.
bool WorkMeetsNumbers(const std::vector<PlacedProblem>& row, double numbersTop,
                      const WorkedStyle& style) {
  const double em = style.cell;
  std::vector<Box> numbers;
  for (const PlacedProblem& placed : row) {
    numbers.push_back(
        {placed.printed.numberLeft, placed.printed.numberRight, numbersTop, numbersTop + em});
  }
  for (const PlacedProblem& placed : row) {
    const WorkedProblem& grid = placed.grid;
    for (const WorkedCell& cell : grid.cells) {
      if (cell.row >= grid.operandRow) continue;
      double rowBottom = 0;
      for (int below = cell.row + 1; below < grid.operandRow; ++below) {
        rowBottom -= WorkedRowHeight(grid, below, style);
      }
      const double cellLeft = placed.printed.onesLeft + (cell.column - grid.onesColumn) * em;
      // As PlaceWorkedProblem sets them: a mark small at the right of its cell, on the bottom of
      // its row.
      const bool mark = IsMark(cell.role);
      const double points = mark ? em * style.markSize : em;
      const double width = mark ? static_cast<double>(cell.text.size()) * points / 2 : em;
      const Box ink{cellLeft + em - width, cellLeft + em, rowBottom - points, rowBottom};
      for (const Box& number : numbers) {
        if (ink.Meets(number)) return true;
      }
    }
  }
  return false;
}

Page& PageAt(std::vector<Page>& pages, int page) {
  const auto index = static_cast<std::size_t>(page);
  if (pages.size() <= index) pages.resize(index + 1);
  return pages[index];
}

}  // namespace

std::u16string KeyTitleLine(std::u16string_view sheetTitleLine) {
  std::u16string_view line = WithoutEnd(sheetTitleLine, u" ");
  line = WithoutEnd(line, kNameField);
  while (!line.empty() && line.back() == kIdeographicSpace) line.remove_suffix(1);
  return std::u16string(line) + std::u16string(kKeyMark);
}

KeyPages LayOutWorkedKey(const KeySheet& sheet, const WorkedOptions& options, const Paper& paper,
                         TextWidths& widths) {
  const PrintJob job =
      PrintJobFor(SheetKind::Column, SheetSide::Problems, sheet.problemSheet, sheet.problemLimit);
  std::vector<int> problemNumbers;
  for (const NumberedProblem& problem : sheet.problems) problemNumbers.push_back(problem.number);
  const PrintedSheet printed = LocatePrintedProblems(job, problemNumbers, paper, widths);
  const double em = printed.points;
  WorkedStyle style;
  style.face = printed.face;
  style.cell = em;
  style.workRuleRow = kWorkRuleRow;

  const RunningPages running(paper);
  KeyPages key;
  key.pages.resize(1);
  double placedBottom = running.TopOf(0);
  if (printed.titleLine) {
    const PrintedLine& title = *printed.titleLine;
    PageAt(key.pages, title.page)
        .texts.push_back({title.left, title.top, KeyTitleLine(title.text), printed.face, em});
    placedBottom = running.At(title.page, title.top) + em;
  }

  // How far rows stand below their places on the sheet once one has gone on to a further page:
  // the rows after it keep the sheet's spacing from it.
  double carried = 0;
  for (const PrintedRow& row : printed.rows) {
    std::vector<PlacedProblem> worked;
    double workAbove = 0;
    double workBelow = em;
    for (const PrintedProblem& problem : row.problems) {
      std::optional<WorkedProblem> grid = Worked(sheet, problem.number, options);
      if (!grid) continue;
      const double gridAbove = HeightAboveOperands(*grid, style);
      workAbove = std::max(workAbove, gridAbove);
      workBelow = std::max(workBelow, WorkedHeight(*grid, style) - gridAbove);
      worked.push_back({problem, std::move(*grid)});
    }

    KeyRow band{running.At(row.numberLine.page, row.numberLine.top) + carried,
                running.At(row.operandLine.page, row.operandLine.top) + carried, workAbove,
                workBelow, em};
    // A quotient stands on the number line, where the pupil writes it, unless it would stand on
    // a number: then the numbers move up above all the work.
    if (WorkMeetsNumbers(worked, band.numbers - band.operands, style)) {
      band.numbers = std::min(band.numbers, band.operands - workAbove - em);
    }
    band.MoveDown(std::max(0.0, placedBottom + kRowClearance * em - band.Top()));
    // A row starts below the top margin and ends above the bottom one, on a page of its own when
    // it must; only a row taller than a page runs over.
    const double beforePages = band.Top();
    int page = running.PageOf(band.Top());
    band.MoveDown(std::max(0.0, running.TopOf(page) - band.Top()));
    if (band.Bottom() > running.BottomOf(page) + kTouch &&
        band.Top() > running.TopOf(page) + kTouch) {
      ++page;
      band.MoveDown(running.TopOf(page) - band.Top());
    }
    carried += band.Top() - beforePages;
    placedBottom = band.Bottom();

    Page& onPage = PageAt(key.pages, page);
    onPage.texts.push_back({row.numberLine.left, running.OnPage(band.numbers, page),
                            row.numberLine.text, printed.face, em});
    const double operandTop = running.OnPage(band.operands, page);
    for (const PlacedProblem& placed : worked) {
      const WorkedProblem& grid = placed.grid;
      PlaceWorkedProblem(grid, placed.printed.onesLeft - grid.onesColumn * em,
                         operandTop - HeightAboveOperands(grid, style), style, onPage);
      key.places.push_back({placed.printed.number, page, placed.printed.onesLeft, operandTop});
    }
  }
  return key;
}

std::u16string WorkedKeyText(const KeySheet& sheet, const WorkedOptions& options) {
  std::u16string text = KeyTitleLine(SheetTitleLine(sheet.problemSheet)) + u"\n";
  for (const NumberedProblem& problem : sheet.problems) {
    const std::optional<WorkedProblem> grid = Worked(sheet, problem.number, options);
    if (!grid) continue;
    text += u"\n（";
    text += FullWidthNumber(problem.number);
    text += u"）\n";
    text += WorkedText(*grid);
    text += u'\n';
  }
  return text;
}

PrintDocument WorkedKeyDocument(KeySheet sheet, const WorkedOptions& options) {
  PrintDocument document;
  std::u16string_view title =
      WithoutEnd(WithoutEnd(SheetTitleLine(sheet.problemSheet), u" "), kNameField);
  title = TrimmedSpaces(title);
  document.title = title.empty() ? std::u16string(kKeyName)
                                 : std::u16string(title) + u"　" + std::u16string(kKeyName);
  document.text = WorkedKeyText(sheet, options);
  document.layOut = [sheet = std::move(sheet), options](const Paper& paper, TextWidths& widths) {
    return LayOutWorkedKey(sheet, options, paper, widths).pages;
  };
  return document;
}

}  // namespace tavimo

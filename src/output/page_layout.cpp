#include "output/page_layout.h"

#include <algorithm>

namespace tavimo {

PageLayout LayOutLines(const std::vector<bool>& inked, double em, double widest,
                       const Paper& paper) {
  PageLayout layout;
  const double leastSide = std::max(kLeastSideMargin, paper.leastLeft);
  layout.left = std::max(leastSide, std::min(kSideMargin, (paper.width - widest) / 2));

  std::size_t count = inked.size();
  while (count > 0 && !inked[count - 1]) --count;
  const double top = std::max(kTopMargin, paper.leastTop);
  const double usable = paper.height - top - std::max(kBottomMargin, paper.leastBottom);

  const auto inkedLines =
      static_cast<double>(std::count(inked.begin(), inked.begin() + count, true));
  const double emptyLines = static_cast<double>(count) - inkedLines;
  double emptyPitch = em;
  if ((inkedLines + emptyLines) * em > usable && emptyLines > 0) {
    const double closedUp = (usable - inkedLines * em) / emptyLines;
    if (closedUp >= kTightestEmptyLine * em) emptyPitch = closedUp;
  }

  double y = top;
  int page = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double pitch = inked[i] ? em : emptyPitch;
    // A line that would reach past the bottom margin starts the next page, unless it is the
    // first of its page: a size larger than the page still prints, one line a page.
    if (y + pitch > top + usable + 1e-6 && y > top) {
      ++page;
      y = top;
    }
    layout.lines.push_back({page, y});
    y += pitch;
  }
  layout.pages = page + 1;
  return layout;
}

namespace {

// White space as Qt and Unicode count it (the sheets' U+3000 included).
bool IsBlank(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u0085' || c == u'\u00A0' ||
         c == u'\u1680' || (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' ||
         c == u'\u202F' || c == u'\u205F' || c == u'\u3000';
}

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(u"\r\n", start);
    if (end == std::u16string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
}

// The largest size, no larger than points, in which the line takes no more than room: measured
// again at the size worked out, since a face's widths need not grow exactly with its size.
double FittingPoints(std::u16string_view line, std::u16string_view face, double points,
                     double width, double room, TextWidths& widths) {
  double size = points;
  for (int tries = 0; width > room && tries < 8; ++tries) {
    size *= room / width * (tries == 0 ? 1.0 : 0.99);
    width = widths.Width(line, face, size);
  }
  return size;
}

}  // namespace

bool IsInked(std::u16string_view line) {
  return std::any_of(line.begin(), line.end(), [](char16_t c) { return !IsBlank(c); });
}

std::vector<Page> PrintTextPages(std::u16string_view text, std::u16string_view face, double points,
                                 const Paper& paper, TextWidths& widths) {
  const std::vector<std::u16string_view> lines = SplitLines(text);
  std::vector<bool> inked;
  std::vector<double> lineWidths;
  for (std::u16string_view line : lines) {
    inked.push_back(IsInked(line));
    lineWidths.push_back(widths.Width(line, face, points));
  }
  const double widest =
      lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
  const PageLayout layout = LayOutLines(inked, points, widest, paper);
  // The right margin is no narrower than the left one may be.
  const double room = paper.width - layout.left - std::max(kLeastSideMargin, paper.leastRight);
  std::vector<Page> pages(static_cast<std::size_t>(layout.pages));
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    if (!inked[i]) continue;
    const LinePlace& place = layout.lines[i];
    const double size = FittingPoints(lines[i], face, points, lineWidths[i], room, widths);
    pages[static_cast<std::size_t>(place.page)].texts.push_back(
        {layout.left, place.top + (points - size) / 2, std::u16string(lines[i]),
         std::u16string(face), size});
  }
  return pages;
}

}  // namespace tavimo

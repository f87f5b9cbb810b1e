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

}  // namespace tavimo

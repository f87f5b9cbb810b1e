#pragma once

#include <string_view>
#include <vector>

#include "output/page_model.h"

namespace tavimo {

// The place of one line of a print text: its page (from 0) and the top of its em box, in points
// from the paper's top edge.
struct LinePlace {
  int page = 0;
  double top = 0;
};

struct PageLayout {
  double left = 0;  // where every line starts, in points from the paper's left edge
  std::vector<LinePlace>
      lines;  // one per line; trailing empty lines print nothing and are left out
  int pages = 1;
};

// Margins of the printed sheets. A sheet wants room around it, but a teacher wants it on one
// page more: the side margins give way down to the least one when the widest line needs it.
inline constexpr double kPointsPerMillimetre = 72.0 / 25.4;
inline constexpr double kSideMargin = 15 * kPointsPerMillimetre;
inline constexpr double kLeastSideMargin = 5 * kPointsPerMillimetre;
inline constexpr double kTopMargin = 10 * kPointsPerMillimetre;
inline constexpr double kBottomMargin = 10 * kPointsPerMillimetre;
// Empty lines close up to no less than this share of an em to keep a sheet on one page.
inline constexpr double kTightestEmptyLine = 0.5;

// Lays out the lines of a text set in one size (em, in points) on the paper. Each line takes one
// em, as the sheets are designed: the brackets and rules of a column sheet join from line to
// line. A text that would spill onto a further page only because of its empty lines stays on one
// page, its empty lines closing up (a full sheet on B5); a longer text breaks onto further pages
// at full pitch. inked tells, line by line, whether a line has anything to print; widest is the
// width of the widest line in points.
PageLayout LayOutLines(const std::vector<bool>& inked, double em, double widest,
                       const Paper& paper);

// Whether a line of a print text has anything to print: any character but white space.
bool IsInked(std::u16string_view line);

// The pages a print text comes out on, each line (each CR LF starts one) laid out by LayOutLines
// in the face and size given, from the top of the first page; trailing empty lines print nothing.
// A line wider than the paper leaves room for (a long title, with 氏名 at its end) prints in the
// size that fits it there, in the middle of its line; every other line prints as laid out.
std::vector<Page> PrintTextPages(std::u16string_view text, std::u16string_view face, double points,
                                 const Paper& paper, TextWidths& widths);

}  // namespace tavimo

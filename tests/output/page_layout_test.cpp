#include "output/page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tavimo {
namespace {

constexpr double kA4Width = 595.276;
constexpr double kA4Height = 841.89;
constexpr Paper kA4{kA4Width, kA4Height, 0, 0, 0, 0};
constexpr double kUsableA4 = kA4Height - kTopMargin - kBottomMargin;

std::vector<bool> Lines(int inked, int empty, bool emptyFirst = false) {
  std::vector<bool> lines;
  for (int i = 0; i < inked + empty; ++i) lines.push_back(emptyFirst ? i >= empty : i < inked);
  return lines;
}

struct LayoutCase {
  const char* name;
  std::vector<bool> inked;
  double em;
  double widest;
  Paper paper;
  double left;
  int pages;
  std::size_t lines;
  double lastTop;  // of the last line laid out
  int lastPage;
};

TEST(PageLayout, PlacesEveryLineOnItsPage) {
  // 40 printed lines and 20 empty ones take 900 points at full pitch, more than an A4 page has;
  // closing the empty ones up to (usable − 600) / 20 keeps them on one page.
  const double closedUp = (kUsableA4 - 40 * 15) / 20;
  const LayoutCase cases[] = {
      {"nominal: a short sheet at full pitch, in the side margin",
       {true, false, true},
       15,
       300,
       kA4,
       kSideMargin,
       1,
       3,
       kTopMargin + 30,
       0},
      {"nominal: a wide line takes the side margins in",
       {true},
       15,
       540,
       kA4,
       (kA4Width - 540) / 2,
       1,
       1,
       kTopMargin,
       0},
      {"robustness: a line wider than the paper keeps the least margin",
       {true},
       15,
       700,
       kA4,
       kLeastSideMargin,
       1,
       1,
       kTopMargin,
       0},
      {"nominal: trailing empty lines are left out",
       {true, false, false},
       15,
       100,
       kA4,
       kSideMargin,
       1,
       1,
       kTopMargin,
       0},
      {"robustness: nothing to print lays out no line",
       {false, false},
       15,
       0,
       kA4,
       kSideMargin,
       1,
       0,
       0,
       0},
      {"nominal: empty lines close up to keep a full sheet on one page", Lines(40, 20, true), 15,
       100, kA4, kSideMargin, 1, 60, kTopMargin + 20 * closedUp + 39 * 15, 0},
      {"nominal: a text much longer than a page breaks at full pitch", Lines(40, 40, true), 15, 100,
       kA4, kSideMargin, 2, 80, kTopMargin + (80 - 1 - static_cast<int>(kUsableA4 / 15)) * 15, 1},
      {"robustness: a size larger than the page prints one line a page",
       {true, true},
       900,
       100,
       kA4,
       kSideMargin,
       2,
       2,
       kTopMargin,
       1},
      {"nominal: the printer's own least margins win",
       {true},
       15,
       100,
       Paper{kA4Width, kA4Height, 50, 40, 0, 0},
       50,
       1,
       1,
       40,
       0},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PageLayout layout = LayOutLines(c.inked, c.em, c.widest, c.paper);
    EXPECT_NEAR(layout.left, c.left, 1e-6);
    EXPECT_EQ(layout.pages, c.pages);
    ASSERT_EQ(layout.lines.size(), c.lines);
    if (c.lines == 0) continue;
    EXPECT_NEAR(layout.lines.back().top, c.lastTop, 1e-6);
    EXPECT_EQ(layout.lines.back().page, c.lastPage);
    // No line reaches past the bottom margin, unless it stands alone at the top of its page.
    for (const LinePlace& place : layout.lines) {
      const bool alone = place.top <= std::max(kTopMargin, c.paper.leastTop) + 1e-6;
      if (!alone) {
        EXPECT_LE(place.top + c.em * 0.5, c.paper.height - kBottomMargin + 1e-6);
      }
    }
  }
}

// Every character one em wide, as full-width characters are in a fixed-pitch face.
class EmWidths final : public TextWidths {
 public:
  double Width(std::u16string_view text, std::u16string_view, double points) override {
    return static_cast<double>(text.size()) * points;
  }
};

TEST(PrintTextPages, PutsEachInkedLineWhereTheLayoutPlacesIt) {
  EmWidths widths;
  // A line of ideographic spaces prints nothing, like an empty one; the widest line (36 em at
  // 15 points, 540 points) narrows the side margins to (595.276 − 540) / 2.
  const std::u16string text =
      u"\r\n\u3000\u3000\r\n" + std::u16string(33, u'\u3000') + u"（１）\r\n\r\n";
  const std::vector<Page> pages = PrintTextPages(text, u"Face", 15, kA4, widths);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].texts.size(), 1u);
  const PageText& line = pages[0].texts[0];
  EXPECT_EQ(line.text, std::u16string(33, u'\u3000') + u"（１）");
  EXPECT_EQ(line.face, u"Face");
  EXPECT_EQ(line.points, 15);
  EXPECT_NEAR(line.top, kTopMargin + 2 * 15, 1e-6);
  EXPECT_NEAR(line.left, (kA4Width - 36 * 15) / 2, 1e-6);
}

// A title too long for the paper: that line prints smaller, whole between the margins and in the
// middle of its line; every other line as before.
TEST(PrintTextPages, ALineWiderThanThePaperPrintsSmaller) {
  struct Case {
    const char* name;
    Paper paper;
    int titleEms;
    double rightMargin;  // the least the printer leaves at the right
  };
  const Case cases[] = {
      {"nominal: a title of 50 em at 15 points on A4", kA4, 50, kLeastSideMargin},
      {"nominal: a printer that prints nothing in its last 8 mm",
       Paper{kA4Width, kA4Height, 0, 0, 8 * kPointsPerMillimetre, 0}, 50, 8 * kPointsPerMillimetre},
      {"robustness: a title just too long", kA4, 38, kLeastSideMargin},
  };
  EmWidths widths;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string title = std::u16string(c.titleEms - 2, u'題') + u"氏名";
    const std::u16string problem = u"\u3000\u3000\u3000（１）\u3000１２\u3000＋\u3000３４\u3000＝";
    const std::vector<Page> pages =
        PrintTextPages(u"\r\n" + title + u"\r\n\r\n" + problem, u"Face", 15, c.paper, widths);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].texts.size(), 2u);
    const PageText& printedTitle = pages[0].texts[0];
    const PageText& printedProblem = pages[0].texts[1];
    EXPECT_EQ(printedTitle.text, title);
    EXPECT_NEAR(printedTitle.left, kLeastSideMargin, 1e-6);
    EXPECT_LT(printedTitle.points, 15);
    EXPECT_NEAR(printedTitle.left + c.titleEms * printedTitle.points, kA4Width - c.rightMargin,
                1e-6);
    EXPECT_NEAR(printedTitle.top + printedTitle.points / 2, kTopMargin + 15 + 7.5, 1e-6);
    // The problem as it always printed beside a title that wide.
    EXPECT_EQ(printedProblem.points, 15);
    EXPECT_NEAR(printedProblem.top, kTopMargin + 3 * 15, 1e-6);
    EXPECT_NEAR(printedProblem.left, kLeastSideMargin, 1e-6);
  }
}

TEST(PrintTextPages, InkIsAnyCharacterButWhiteSpace) {
  for (const auto& [line, inked] : std::initializer_list<std::pair<std::u16string_view, bool>>{
           {u"", false}, {u" \t\u3000\u00A0", false}, {u"\u3000（", true}, {u"x", true}}) {
    EXPECT_EQ(IsInked(line), inked) << testing::PrintToString(std::u16string(line));
  }
}

}  // namespace
}  // namespace tavimo

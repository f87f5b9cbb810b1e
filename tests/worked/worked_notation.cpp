/*
 * Builds expected worked-problem text art for tests and compares it with produced art as a gtest
 * predicate formatter. WorkedArt expands each notation line and joins them with "\n".
 * SameWorkedArt splits both texts into lines and reports the first line that differs, then prints
 * both grids with numbered lines and visible spaces.
 */
#include "worked_notation.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "core/sheet_text.h"
#include "core/utf8.h"
#include "support/sheet_notation.h"

namespace tavimo::testing {

namespace {

// The views point into text, so text must outlive them. A trailing "\n" yields a final empty line:
// "ab\n" gives {"ab", ""}.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(u'\n', start)) != std::u16string_view::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::string Shown(std::u16string_view line) {
  std::u16string shown;
  for (char16_t c : line) {
    // Two kinds of blank become distinct visible marks, so a full-width blank cell can't be
    // mistaken for a half-width space.
    shown += c == kIdeographicSpace ? u'□' : c == u' ' ? u'·' : c;
  }
  return ToUtf8(shown);
}

void ShowGrid(std::ostringstream& out, const std::vector<std::u16string_view>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out << (i < 9 ? " " : "") << i + 1 << " │" << Shown(lines[i]) << "\n";
  }
}

}  // namespace

std::u16string WorkedArt(std::initializer_list<std::u16string_view> lines) {
  std::u16string art;
  for (std::u16string_view line : lines) {
    if (!art.empty()) art += u'\n';
    std::u16string expanded = Expand(line);
    // Each "/" becomes the combining long solidus U+0338, which overlays the character just before
    // it, the struck cell.
    std::replace(expanded.begin(), expanded.end(), u'/', u'\u0338');
    art += expanded;
  }
  return art;
}

::testing::AssertionResult SameWorkedArt(const char* expectedExpression,
                                         const char* actualExpression, std::u16string_view expected,
                                         std::u16string_view actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const std::vector<std::u16string_view> want = SplitLines(expected);
  const std::vector<std::u16string_view> got = SplitLines(actual);
  std::size_t first = 0;
  while (first < std::min(want.size(), got.size()) && want[first] == got[first]) ++first;
  std::ostringstream out;
  out << actualExpression << " differs from " << expectedExpression << " from line " << first + 1
      << "\n--- expected:\n";
  ShowGrid(out, want);
  out << "--- actual:\n";
  ShowGrid(out, got);
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace tavimo::testing

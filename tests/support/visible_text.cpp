/*
 * Makes sheet text readable in test output. Visible replaces invisible characters with visible
 * marks and converts the result to UTF-8. SameSheetText passes equal texts; otherwise it finds the
 * first differing character and reports its position, its line and both lengths, with both texts
 * shown through Visible.
 */
#include "support/visible_text.h"

#include <algorithm>

#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo::testing {

std::string Visible(std::u16string_view text) {
  std::u16string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // CR LF is tested before a lone CR or LF and consumed as a pair by the extra ++i. Its mark is
    // followed by a real newline, so the printed text keeps its line breaks.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      shown += u"⏎\n";
      ++i;
    } else if (c == u'\r') {
      shown += u"␍";
    } else if (c == u'\n') {
      shown += u"␊";
    } else if (c == kIdeographicSpace) {
      shown += u"□";
    } else if (c == u' ') {
      shown += u"·";
    } else {
      shown += c;
    }
  }
  return ToUtf8(shown);
}

::testing::AssertionResult SameSheetText(const char* expectedExpression,
                                         const char* actualExpression, std::u16string_view expected,
                                         std::u16string_view actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const auto common = std::min(expected.size(), actual.size());
  std::size_t first = 0;
  while (first < common && expected[first] == actual[first]) ++first;
  // Counts the LFs in actual before first; the reported line is that count plus 1, counting from
  // 1.
  const auto line = std::count(actual.begin(), actual.begin() + static_cast<long>(first), u'\n');
  return ::testing::AssertionFailure()
         << actualExpression << " differs from " << expectedExpression << " at character " << first
         << " (line " << line + 1 << "; lengths " << expected.size() << " and " << actual.size()
         << ")\n--- expected:\n"
         << Visible(expected) << "\n--- actual:\n"
         << Visible(actual) << "\n--- actual from the difference on:\n"
         << Visible(actual.substr(first));
}

}  // namespace tavimo::testing

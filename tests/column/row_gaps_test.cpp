/*
 * Checks RepairHeaderGap two ways: directly on crafted boxes, and through ColumnSheet presses on a
 * header cut short. A lone CR LF after the title line's end marker becomes four line breaks in the
 * box that is shown. The stored ProblemText keeps its short gap.
 */
#include "column/row_gaps.h"

#include <gtest/gtest.h>

#include <string>

#include "column_sheet.h"
#include "support/sheet_notation.h"
#include "support/visible_text.h"

namespace tavimo {
namespace {

using testing::ColumnSheet;
using testing::Expand;
using testing::Lines;

struct GapCase {
  const char* name;
  std::u16string box;
  std::u16string repaired;
};

TEST(ColumnHeaderGap, OnlyTheGapUnderAHeaderIsWidened) {
  const std::u16string title = Expand(u"\r\n[2]宿[1]題[7]氏名");
  const std::u16string row = Expand(u"[1]（１）[1]\r\n\r\n[4]２３");
  // In the first case the marker space is dropped and the single CR LF grows to four line breaks.
  // A header that already has the space and four breaks is left as is. Every case without a space
  // plus CR LF right before the first "（" is returned unchanged, including a "（" typed ahead of
  // the title and an empty box.
  const GapCase cases[] = {
      {"nominal: one CR LF under the marker becomes four", title + u" \r\n" + row,
       title + LineBreaks(4) + row},
      {"nominal: the full header stays", title + u" " + LineBreaks(4) + row,
       title + u" " + LineBreaks(4) + row},
      {"edge: four characters between marker and number stay", title + u" \r\n\r\n（１）",
       title + u" \r\n\r\n（１）"},
      {"robustness: no ASCII space", title + u"\r\n" + row, title + u"\r\n" + row},
      {"robustness: no \"（\"", title + u" \r\n", title + u" \r\n"},
      {"robustness: a \"（\" typed in front of the marker", u"（メモ）" + title + u" \r\n" + row,
       u"（メモ）" + title + u" \r\n" + row},
      {"robustness: \"（\" as the very first character", u"（ \r\n" + row, u"（ \r\n" + row},
      {"robustness: empty box", u"", u""},
  };
  for (const GapCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::u16string box = c.box;
    RepairHeaderGap(box);
    EXPECT_SHEET_EQ(c.repaired, box);
  }
}

// The first press shows its row under the bare header as it stands. From the second press on, the
// shown box carries the repaired header.
TEST(ColumnHeaderGap, RowsBuiltOnABareHeaderAreShownWithTheirGap) {
  ColumnSheet sheet(kOpAdd);
  const std::u16string bareHeader = sheet.state.ProblemText.substr(
      0, sheet.state.ProblemText.size() - 6);  // as back leaves it with one or two problems
  sheet.state.ProblemText = bareHeader;
  sheet.Place(23, 5);
  EXPECT_SHEET_EQ(
      bareHeader + Lines({u"", u"[1]（１）[1]", u"", u"[4]２３", u"[2]＋[2]５", u"[2]{5}"}),
      sheet.problems);

  // Unlike the header a fresh sheet starts with, the repaired title line ends at 氏名 with no
  // trailing space, followed by three empty lines.
  const std::u16string repairedHeader = Lines({u"", u"[2]宿[1]題[7]氏名", u"", u"", u"", u""});
  sheet.Place(456, 78);
  EXPECT_SHEET_EQ(repairedHeader + Lines({u"[1]（１）[7]（２）[1]", u"", u"[4]２３[8]４５６",
                                          u"[2]＋[2]５[6]＋[2]７８", u"[2]{5}[5]{6}"}),
                  sheet.problems);

  // The row close keeps the short gap; the box is repaired again at every later press.
  sheet.Place(9, 1234);
  const std::u16string firstRow =
      Lines({u"[1]（１）[7]（２）[7]（３）[1]", u"", u"[4]２３[8]４５６[10]９",
             u"[2]＋[2]５[6]＋[2]７８[5]＋[1]１２３４", u"[2]{5}[5]{6}[4]{7}", u""});
  EXPECT_SHEET_EQ(repairedHeader + firstRow, sheet.problems);
  // The row written into the stored text at the close sits under the bare header plus one CR LF,
  // then three line breaks. Only the shown box carries the repaired gap.
  EXPECT_SHEET_EQ(bareHeader + u"\r\n" + firstRow + LineBreaks(3), sheet.state.ProblemText);

  // The fourth problem opens a new row below the three line breaks that closed the first row,
  // still under the repaired header.
  sheet.Place(1, 2);
  EXPECT_SHEET_EQ(repairedHeader + firstRow + LineBreaks(3) +
                      Lines({u"", u"[1]（４）[1]", u"", u"[4]１", u"[2]＋[1]２", u"[2]{4}"}),
                  sheet.problems);
}

}  // namespace
}  // namespace tavimo

/*
 * Tests clear on column sheets. With problems on the sheet, clear resets both texts to their
 * headers and the count and undo floor to 0. It also writes the typed title into the header,
 * tidied: ASCII spaces become ideographic ones and full-width parentheses ASCII ones. With no
 * problems it returns false and changes nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "column/column_commands.h"
#include "column_sheet.h"
#include "core/sheet_header.h"
#include "support/visible_text.h"

namespace tavimo {
namespace {

using testing::ColumnSheet;

struct TitleCase {
  const char* name;
  std::u16string_view typed;
  std::u16string_view inHeader;
};

TEST(ColumnClear, LeavesTheHeadersWithTheTidiedTitle) {
  const TitleCase cases[] = {
      {"nominal: the title as applied", u"宿　題", u"宿　題"},
      {"nominal: ASCII spaces become ideographic ones", u"算数 ドリル ", u"算数　ドリル　"},
      {"nominal: full-width parentheses become ASCII ones", u"計算（２）", u"計算(２)"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(kOpAdd);
    const std::u16string answerHeader = sheet.state.AnswerText;
    sheet.Place({{23, 5}, {456, 78}, {9, 1234}, {1, 2}, {3, 4}, {5, 6}, {7, 8}});
    // A floor set before clear must come back as 0.
    sheet.state.UndoFloor = 6;

    ASSERT_TRUE(ClearColumnSheet(sheet.state, sheet.Boxes(), c.typed));
    const std::u16string header = ProblemHeader(SheetKind::Column, c.inHeader);
    EXPECT_SHEET_EQ(header, sheet.problems);
    EXPECT_SHEET_EQ(header, sheet.state.ProblemText);
    EXPECT_SHEET_EQ(answerHeader, sheet.answers);
    EXPECT_SHEET_EQ(answerHeader, sheet.state.AnswerText);
    EXPECT_EQ(sheet.state.ProblemCount, 0);
    EXPECT_EQ(sheet.state.UndoFloor, 0);
  }
}

TEST(ColumnClear, OnAnEmptySheetDoesNothingNotEvenTheTitle) {
  ColumnSheet sheet(kOpAdd);
  const ColumnSheet before = sheet;
  // Not even a different title is taken when the sheet has no problems.
  EXPECT_FALSE(ClearColumnSheet(sheet.state, sheet.Boxes(), u"別の題"));
  EXPECT_EQ(before.state, sheet.state);
  EXPECT_SHEET_EQ(before.problems, sheet.problems);
  EXPECT_SHEET_EQ(before.answers, sheet.answers);
}

}  // namespace
}  // namespace tavimo

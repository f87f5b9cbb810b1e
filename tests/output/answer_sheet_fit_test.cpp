/*
 * Builds a full answer sheet of the widest division with a remainder, 9998 ÷ 99, each with its
 * check line, and lays it out for printing on A4 and JIS B5. A normal sheet is built from
 * AnswerBlock and its breaks. A column sheet goes through AppendDivisionAnswer, which writes into
 * the state's AnswerText. PrintJobFor picks the face and size for that sheet, and PrintTextPages
 * lays the text out with fixed-pitch widths. Each combination must fit on one page.
 */
#include <gtest/gtest.h>

#include <string>

#include "column/answer_lines.h"
#include "core/sheet_header.h"
#include "core/sheet_text.h"
#include "normal/problem_line.h"
#include "output/page_layout.h"
#include "output/print_sheet.h"
#include "support/fixed_pitch_widths.h"

namespace tavimo {
namespace {

// A4 and JIS B5 in points, with the printer's least margins set to zero.
constexpr Paper kA4{595.276, 841.89, 0, 0, 0, 0};
constexpr Paper kJisB5{515.906, 728.504, 0, 0, 0, 0};

// A full answer sheet of the widest divisions that leave something, each with its check line.
std::u16string CheckedAnswerSheet(SheetKind kind, Integer problemLimit) {
  const ProblemChoices checked = WithCheckLine(true);
  WorksheetState s;
  s.AnswerText = AnswerHeader(kind, u"あまりのあるわり算");
  for (int n = 1; n <= problemLimit; ++n) {
    // The count is set before each problem so that each block carries its own number.
    s.ProblemCount = static_cast<Integer>(n);
    s.OperandA = 9998;
    s.OperandB = 99;
    // The product is 100 × 99 = 9900, and 9998 − 9900 leaves 98.
    s.ResultValue = 100;  // remainder 98
    if (kind == SheetKind::Normal) {
      const std::u16string block =
          AnswerBlock(n, s.OperandA, kOpDivide, s.OperandB, s.ResultValue, checked);
      s.AnswerText += block + BreaksAfterBlock(block);
    } else {
      std::u16string box;
      // The same string serves as both boxes and is thrown away; only s.AnswerText is kept.
      AppendDivisionAnswer(s, {box, box}, checked);
    }
  }
  return s.AnswerText;
}

TEST(CheckedAnswerSheet, AFullSheetWithCheckLinesStaysOnOnePageOfA4AndB5) {
  struct Case {
    const char* name;
    SheetKind kind;
    Integer problemLimit;
  };
  const Case cases[] = {{"nominal: normal, 15 problems", SheetKind::Normal, 15},
                        {"nominal: normal, 12 problems in 19 points", SheetKind::Normal, 12},
                        {"nominal: column, 15 problems", SheetKind::Column, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string text = CheckedAnswerSheet(c.kind, c.problemLimit);
    // Requiring a check line first keeps the one-page result from passing on a sheet without any.
    ASSERT_NE(text.find(u"確かめ"), std::u16string::npos);
    const PrintJob job = PrintJobFor(c.kind, SheetSide::Answers, text, c.problemLimit);
    for (const Paper& paper : {kA4, kJisB5}) {
      SCOPED_TRACE(paper.width);
      FixedPitchWidths widths;
      const std::vector<Page> pages = PrintTextPages(job.text, job.face, job.points, paper, widths);
      // The check lines take empty lines of the sheet, which then close up less.
      EXPECT_EQ(pages.size(), 1u);
    }
  }
}

}  // namespace
}  // namespace tavimo

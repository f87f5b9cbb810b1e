/*
 * Checks that ProblemSheetAsMade and ProblemsAsMade rebuild the problem sheet and its numbered
 * problems from WorksheetState alone. Each session places problems on a ColumnSheet, sometimes
 * applying a new operation or taking problems back. The rebuilt sheet must match the box the sheet
 * shows once both are reduced to what prints. A second test edits the box strings directly to show
 * that the rebuild does not read them.
 */
#include "column/sheet_as_made.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "column_sheet.h"
#include "support/visible_text.h"

namespace tavimo {
namespace {

using testing::ColumnSheet;

// A sheet as it prints: the end marker of the title line (which a repaired box has lost) and the
// line breaks at the end print nothing.
std::u16string AsPrinted(std::u16string text) {
  // Only the first " \r\n" loses its space, which is the title line's end marker. Trailing CR LF
  // pairs are then removed in twos, so a shown box and a stored text that differ only in those
  // parts compare equal.
  if (const auto marker = text.find(u" \r\n"); marker != std::u16string::npos)
    text.erase(marker, 1);
  while (text.ends_with(u"\r\n")) text.resize(text.size() - 2);
  return text;
}

struct MadeCase {
  const char* name;
  Integer opKind;
  // The session runs against a fresh ColumnSheet of opKind. The expected problems are numbered
  // from 1 in placing order.
  std::function<void(ColumnSheet&)> session;
  std::vector<NumberedProblem> problems;
};

// What a key is worked from is what the program put on the problem box, as long as nobody typed
// into it: the sheet as laid out, and each problem with its own operation.
TEST(SheetAsMade, IsTheSheetTheProgramShowed) {
  const MadeCase cases[] = {
      {"edge: no problem yet, the header alone", kOpAdd, [](ColumnSheet&) {}, {}},
      {"nominal: a row in progress",
       kOpAdd,
       [](ColumnSheet& s) {
         s.Place({{23, 5}, {456, 78}});
       },
       {{1, Problem{Operation::Addition, 23, 5}}, {2, Problem{Operation::Addition, 456, 78}}}},
      {"nominal: a closed row and a division row in progress",
       kOpDivide,
       [](ColumnSheet& s) {
         s.Place({{156, 12}, {84, 7}, {9000, 100}, {1872, 936}});
       },
       {{1, Problem{Operation::Division, 156, 12}},
        {2, Problem{Operation::Division, 84, 7}},
        {3, Problem{Operation::Division, 9000, 100}},
        {4, Problem{Operation::Division, 1872, 936}}}},
      {"nominal: the operation changed at a row's start, each problem keeps its own",
       kOpAdd,
       [](ColumnSheet& s) {
         s.Place({{23, 5}, {456, 78}, {9, 1234}});
         // Apply comes right after a row closes, so the multiplications start a new row and the
         // three additions keep their own operation.
         s.Apply(kOpMultiply);
         s.Place({{23, 4}, {1234, 56}});
       },
       {{1, Problem{Operation::Addition, 23, 5}},
        {2, Problem{Operation::Addition, 456, 78}},
        {3, Problem{Operation::Addition, 9, 1234}},
        {4, Problem{Operation::Multiplication, 23, 4}},
        {5, Problem{Operation::Multiplication, 1234, 56}}}},
      {"nominal: subtractions after divisions, then back into the row in progress",
       kOpDivide,
       [](ColumnSheet& s) {
         s.Place({{156, 12}, {84, 7}, {9000, 100}});
         s.Apply(kOpSubtract);
         s.Place({{1000, 999}, {70, 7}, {8, 8}, {503, 7}});
         // Two backs from seven problems leave five: the closed division row, then a subtraction
         // row with two problems.
         s.Back();
         s.Back();
       },
       {{1, Problem{Operation::Division, 156, 12}},
        {2, Problem{Operation::Division, 84, 7}},
        {3, Problem{Operation::Division, 9000, 100}},
        {4, Problem{Operation::Subtraction, 1000, 999}},
        {5, Problem{Operation::Subtraction, 70, 7}}}},
      {"edge: back from two problems to one, the row under its full header gap",
       kOpAdd,
       [](ColumnSheet& s) {
         s.Place({{23, 5}, {456, 78}});
         s.Back();
       },
       {{1, Problem{Operation::Addition, 23, 5}}}},
      {"edge: back from two to one and on again, the repaired header",
       kOpMultiply,
       [](ColumnSheet& s) {
         s.Place({{23, 4}, {1234, 56}});
         s.Back();
         s.Place({{7, 8}, {99, 99}});
       },
       {{1, Problem{Operation::Multiplication, 23, 4}},
        {2, Problem{Operation::Multiplication, 7, 8}},
        {3, Problem{Operation::Multiplication, 99, 99}}}},
  };
  for (const MadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(c.opKind);
    c.session(sheet);
    // Both sides go through AsPrinted because a repaired shown box lacks the end marker and the
    // two texts may end in different line breaks.
    EXPECT_SHEET_EQ(AsPrinted(sheet.problems), AsPrinted(ProblemSheetAsMade(sheet.state)));
    EXPECT_EQ(ProblemsAsMade(sheet.state), c.problems);
  }
}

// Only the strings that stand for the boxes are overwritten. The state still holds what was
// placed, and both rebuilds read the state alone.
TEST(SheetAsMade, IgnoresWhatTheUserTypedIntoTheBoxes) {
  ColumnSheet sheet(kOpSubtract);
  sheet.Place({{82, 47}, {503, 7}});
  const std::u16string shown = sheet.problems;
  sheet.problems = u"先生のメモ";
  sheet.answers = u"（１）　１　×　２";
  EXPECT_SHEET_EQ(shown, ProblemSheetAsMade(sheet.state));
  EXPECT_EQ(ProblemsAsMade(sheet.state),
            (std::vector<NumberedProblem>{{1, Problem{Operation::Subtraction, 82, 47}},
                                          {2, Problem{Operation::Subtraction, 503, 7}}}));
}

}  // namespace
}  // namespace tavimo

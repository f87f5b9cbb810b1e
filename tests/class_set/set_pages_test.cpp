/*
 * Tests how class-set pages are laid out: the two-column normal sheet, the column sheet with its
 * worked form, the heading, the order of pages and whole documents. Texts are measured with
 * FixedPitchWidths, so RightOf gives each text's right edge and alignment can be checked as equal
 * edges. Described flattens a page into one string, so two pages can be compared whole. Find
 * returns the first text equal to a string. Pages are built either by placing problems straight
 * into a fixed body box or by laying out whole documents on A4 and JIS B5 paper. The tests then
 * check alignment, bounds, ink, page order and that a sheet remade from its code gives identical
 * pages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "class_set/column_set_page.h"
#include "class_set/normal_set_page.h"
#include "class_set/set_document.h"
#include "class_set/set_numbers.h"
#include "class_set/set_settings.h"
#include "class_set/sheet_heading.h"
#include "core/division_answer.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "support/fixed_pitch_widths.h"

namespace tavimo {
namespace {

// Width and height are in points: 210 × 297 mm for A4 and 182 × 257 mm for B5, at 72 points to the
// inch.
constexpr Paper kA4{595.276, 841.89, 0, 0, 0, 0};
constexpr Paper kJisB5{515.906, 728.504, 0, 0, 0, 0};

// The right edge is the left edge plus the width of the text in its own face and size. Every
// alignment check below compares edges computed this way.
double RightOf(const PageText& text) {
  FixedPitchWidths widths;
  return text.left + widths.Width(text.text, text.face, text.points);
}

std::string Shown(std::u16string_view text) {
  return ToUtf8(text);
}

// Every text and line of a page, in order, for comparing pages whole.
std::string Described(const Page& page) {
  // Texts are written before lines, and each keeps its page order, so a reordering of texts also
  // makes two descriptions differ.
  std::ostringstream out;
  for (const PageText& t : page.texts) {
    // int{} prints each ink component as a number instead of as a character.
    out << t.left << ',' << t.top << ' ' << ToUtf8(t.text) << ' ' << ToUtf8(t.face) << ' '
        << t.points << ' ' << int{t.ink.red} << '/' << int{t.ink.green} << '/' << int{t.ink.blue}
        << '\n';
  }
  for (const PageLine& l : page.lines) {
    out << l.x1 << ',' << l.y1 << '-' << l.x2 << ',' << l.y2 << ' ' << l.width << '\n';
  }
  return out.str();
}

// Only the first exact match is returned, so a text that appears twice on a page is found at its
// first place. A missing text gives nullptr.
const PageText* Find(const Page& page, std::u16string_view text) {
  for (const PageText& placed : page.texts) {
    if (placed.text == text) return &placed;
  }
  return nullptr;
}

// Each triple is an operation code, then a, then b. The code's result is dereferenced, so only
// codes OperationOfCode accepts (1 to 4 here) may be listed.
std::vector<Problem> Problems(std::initializer_list<std::array<Long, 3>> list) {
  std::vector<Problem> problems;
  for (const auto& [op, a, b] : list)
    problems.push_back({*OperationOfCode(static_cast<Integer>(op)), a, b});
  return problems;
}

// Makes a one-sheet set with every choice and the given seed. If that fails, the test is marked
// failed and an empty sheet is returned, so the caller's size checks fail instead of crashing.
SetSheet FirstSheetOf(const ClassSetSettings& settings, std::uint64_t seed = 4) {
  const ClassSetResult made = MakeClassSet(RequestOf(settings, kEveryChoice, 1, seed));
  EXPECT_TRUE(made.Made());
  return made.Made() ? made.set.sheets.front() : SetSheet{};
}

// ---------------------------------------------------------------------------------------------
// Normal sheets: every cell lines up down both columns, whatever the numbers.

struct NormalCase {
  const char* name;
  std::vector<Problem> problems;
};

// The texts of one problem line, as placed: number, operands, sign, 「＝」 and maybe the answer.
struct PlacedLine {
  const PageText* number = nullptr;
  const PageText* first = nullptr;
  const PageText* sign = nullptr;
  const PageText* second = nullptr;
  const PageText* equals = nullptr;
  const PageText* answer = nullptr;
};

// Assumes the texts of each problem come together in fixed order: number, first operand, sign,
// second operand, 「＝」 and, on answer pages, the answer. That is 6 texts a line with answers and 5
// without. A trailing partial group is reported by the divisibility check and then left out.
std::vector<PlacedLine> LinesOf(const Page& page, bool answers) {
  std::vector<PlacedLine> lines;
  const std::size_t each = answers ? 6 : 5;
  EXPECT_EQ(page.texts.size() % each, 0u);
  for (std::size_t i = 0; i + each <= page.texts.size(); i += each) {
    const PageText* t = &page.texts[i];
    lines.push_back({t, t + 1, t + 2, t + 3, t + 4, answers ? t + 5 : nullptr});
  }
  return lines;
}

TEST(NormalSetPage, LinesUpEveryCellDownBothColumns) {
  const NormalCase cases[] = {
      NormalCase{"nominal_two_digit_additions_with_answers_of_two_and_three_digits",
                 Problems({{1, 47, 38},
                           {1, 12, 9},
                           {1, 85, 96},
                           {1, 7, 8},
                           {1, 50, 50},
                           {1, 31, 44},
                           {1, 99, 99},
                           {1, 10, 21},
                           {1, 62, 38},
                           {1, 3, 4},
                           {1, 25, 75},
                           {1, 48, 19},
                           {1, 56, 27},
                           {1, 61, 11},
                           {1, 90, 9}})},
      NormalCase{"nominal_mixed_signs_on_twelve", Problems({{1, 47, 38},
                                                            {2, 82, 47},
                                                            {2, 100, 1},
                                                            {1, 7, 8},
                                                            {2, 9, 9},
                                                            {1, 31, 44},
                                                            {2, 99, 98},
                                                            {1, 10, 21},
                                                            {2, 62, 38},
                                                            {1, 3, 4},
                                                            {2, 25, 5},
                                                            {1, 48, 19}})},
      NormalCase{"edge_four_digits_times_four_with_eight_digit_answers",
                 Problems({{3, 9999, 9999},
                           {3, 1000, 1000},
                           {3, 1234, 5678},
                           {3, 2, 3},
                           {3, 4321, 8765},
                           {3, 5000, 2},
                           {3, 9876, 5432},
                           {3, 1111, 1111},
                           {3, 2468, 1357},
                           {3, 3000, 3000},
                           {3, 7777, 8888},
                           {3, 1001, 99},
                           {3, 6543, 21},
                           {3, 8080, 9090},
                           {3, 4444, 4444}})},
      NormalCase{"edge_division_of_four_digits_by_one", Problems({{4, 9999, 9},
                                                                  {4, 1000, 8},
                                                                  {4, 8, 8},
                                                                  {4, 4096, 2},
                                                                  {4, 3000, 3},
                                                                  {4, 1005, 5},
                                                                  {4, 7777, 7},
                                                                  {4, 6000, 6},
                                                                  {4, 2222, 2},
                                                                  {4, 9000, 9},
                                                                  {4, 1024, 4},
                                                                  {4, 5555, 5},
                                                                  {4, 4444, 4},
                                                                  {4, 3333, 3},
                                                                  {4, 2000, 2}})}};
  for (const NormalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Problem>& problems = c.problems;
    // A fixed body box stands in for the space under the heading, so the cells can be checked
    // against known edges.
    const PageBox body{42.5, 150, 552.8, 800};
    Page page;
    // The true flag asks for answers; LinesOf below reads the page with the same flag.
    PlaceNormalProblems(problems, true, body, 1, 0.5, page);
    const std::vector<PlacedLine> lines = LinesOf(page, true);
    ASSERT_EQ(lines.size(), problems.size());

    // Half the lines, rounded up, go in the left column: 15 problems give 8 on the left and 7 on
    // the right, and 12 give 6 and 6.
    const std::size_t perColumn = (problems.size() + 1) / 2;
    const PlacedLine& top = lines.front();
    // The shift between columns is measured on the problem numbers. Every cell of a right-column
    // line must sit exactly this far right of the top line's cell.
    const double columnShift = RightOf(*lines[perColumn].number) - RightOf(*top.number);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const PlacedLine& line = lines[i];
      const double shift = i < perColumn ? 0 : columnShift;
      SCOPED_TRACE("problem " + std::to_string(i + 1) + ": " + Shown(line.first->text) +
                   Shown(line.sign->text) + Shown(line.second->text));
      EXPECT_EQ(Shown(line.number->text), "（" + std::to_string(i + 1) + "）");
      // The numbers (1) to (15), the operands and the answer end where the top line's do; the
      // signs and 「＝」 start where the top line's do.
      EXPECT_NEAR(RightOf(*line.number), RightOf(*top.number) + shift, 1e-9);
      EXPECT_NEAR(RightOf(*line.first), RightOf(*top.first) + shift, 1e-9);
      EXPECT_NEAR(line.sign->left, top.sign->left + shift, 1e-9);
      EXPECT_NEAR(RightOf(*line.second), RightOf(*top.second) + shift, 1e-9);
      EXPECT_NEAR(line.equals->left, top.equals->left + shift, 1e-9);
      EXPECT_NEAR(RightOf(*line.answer), RightOf(*top.answer) + shift, 1e-9);
      // Nothing runs into the next cell or off the body.
      EXPECT_LT(RightOf(*line.number), line.first->left);
      EXPECT_LT(RightOf(*line.first), line.sign->left);
      EXPECT_LT(RightOf(*line.sign), line.second->left);
      EXPECT_LT(RightOf(*line.second), line.equals->left);
      EXPECT_LT(RightOf(*line.equals), line.answer->left);
      EXPECT_GE(line.number->left, body.left);
      EXPECT_LE(RightOf(*line.answer), body.right + 1e-9);
      EXPECT_GE(line.number->top, body.top);
      EXPECT_LE(line.number->top + line.number->points, body.bottom);
      EXPECT_EQ(line.answer->ink, kAnswerInk);
      EXPECT_EQ(line.first->ink, kBlackInk);
      EXPECT_EQ(line.first->top, line.answer->top);
    }
    // The first half down the left column, the rest down the right, each line below the last.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      // The first line of the right column starts again at the top, so it is compared with the top
      // line below instead of with the line before it.
      if (i == perColumn) continue;
      EXPECT_GT(lines[i].number->top, lines[i - 1].number->top) << i + 1;
    }
    EXPECT_EQ(lines[perColumn].number->top, top.number->top);
    // The right column starts past the middle of the body, so the two columns never share space.
    EXPECT_GT(columnShift, (body.right - body.left) / 2);
  }
}

// The problem page must equal the answer page with its answer-ink texts removed. This proves that
// adding answers moves nothing else.
TEST(NormalSetPageSides, TheProblemPageIsTheAnswerPageWithoutItsAnswers) {
  const SetSheet sheet = FirstSheetOf(DigitPair(Operation::Either, 3));
  const PageBox body{42.5, 150, 552.8, 800};
  Page problems, answers;
  PlaceNormalProblems(sheet.problems, false, body, 1, 0.5, problems);
  PlaceNormalProblems(sheet.problems, true, body, 1, 0.5, answers);
  Page withoutAnswers;
  for (const PageText& text : answers.texts) {
    if (text.ink != kAnswerInk) withoutAnswers.texts.push_back(text);
  }
  EXPECT_EQ(Described(withoutAnswers), Described(problems));
  // Exactly one answer text is added for each problem.
  EXPECT_EQ(answers.texts.size() - problems.texts.size(), sheet.problems.size());
}

// ---------------------------------------------------------------------------------------------
// Column sheets: three to a row, each where its worked form puts it.

struct ColumnCase {
  const char* name;
  ClassSetSettings settings;
  // Whether the work fits in cells as large as the problems': then each answer stands where the
  // pupil writes it.
  bool sameCells;
};

// The texts of each problem: from its number 「（n）」 up to the next one.
std::vector<std::vector<const PageText*>> TextsByProblem(const Page& page) {
  // Texts before the first number 「（」 belong to no problem and are dropped.
  std::vector<std::vector<const PageText*>> problems;
  for (const PageText& text : page.texts) {
    if (text.text.starts_with(u"（")) problems.emplace_back();
    if (!problems.empty()) problems.back().push_back(&text);
  }
  return problems;
}

// The 1e-9 allowance on right and bottom edges absorbs rounding in the summed positions.
void ExpectWithin(const Page& page, const PageBox& body) {
  for (const PageText& text : page.texts) {
    EXPECT_GE(text.left, body.left) << Shown(text.text);
    EXPECT_LE(RightOf(text), body.right + 1e-9) << Shown(text.text);
    EXPECT_GE(text.top, body.top) << Shown(text.text);
    EXPECT_LE(text.top + text.points, body.bottom + 1e-9) << Shown(text.text);
  }
}

TEST(NormalSetPageRemainders, ARemainderFollowsItsAnswerAndTheCheckLineStandsUnderItsProblem) {
  // Fifteen divisions, some exact: the widest remainder has two digits.
  std::vector<Problem> problems;
  // Dividends run 100 to 198 and divisors 3 to 17. The last, k = 14, is 198 ÷ 17 = 11 with
  // remainder 11, which gives the two-digit remainder.
  for (Long k = 0; k < 15; ++k) problems.push_back({Operation::Division, 100 + 7 * k, 3 + k});
  const PageBox body{42.5, 150, 552.8, 800};
  Page answers, checked;
  PlaceNormalProblems(problems, true, body, 1, 0.5, answers);
  // The same problems are placed again with the check line on, so the two pages can be judged
  // separately.
  PlaceNormalProblems(problems, true, body, 1, 0.5, checked, WithCheckLine(true));
  ExpectWithin(answers, body);
  ExpectWithin(checked, body);
  const NormalProblemGrid grid = NormalProblemGridOf(problems, body, 1, 0.5);
  std::size_t remainders = 0;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const Problem& p = problems[i];
    SCOPED_TRACE(Shown(DigitsOf(p.a) + u"÷" + DigitsOf(p.b)));
    // Line i stands on row i mod rowsPerColumn, so the right column's lines share the left
    // column's row tops.
    const double lineTop =
        grid.firstRowTop + static_cast<double>(i % grid.rowsPerColumn) * grid.rowPitch;
    // The check text is 「確かめ 」 followed by the check with its parts joined by spaces, and it is
    // looked up as one exact text.
    const PageText* check = Find(checked, Joined({u"確かめ ", CheckText(p, DigitsOf, u" ")}));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->ink, kAnswerInk);
    EXPECT_LT(check->points, grid.size);
    // Under its own line, above the next row's.
    EXPECT_GT(check->top, lineTop + grid.size);
    EXPECT_LT(check->top + check->points, lineTop + grid.rowPitch);
    if (HasRemainder(p)) ++remainders;
  }
  ASSERT_GT(remainders, 0u);
  std::size_t words = 0;
  for (const PageText& text : answers.texts) {
    if (text.text != u"あまり") continue;
    ++words;
    EXPECT_EQ(text.ink, kAnswerInk);
  }
  // 「あまり」 appears once for each division that has a remainder, so exact divisions get none.
  EXPECT_EQ(words, remainders);
  // The order from left to right is the answer, then the remainder word, then the remainder's
  // digits.
  EXPECT_GT(grid.remainderRight, grid.remainderWordLeft);
  EXPECT_GT(grid.remainderWordLeft, grid.answerRight);
  // A sheet of exact divisions keeps the grid it always had: no cells for a remainder.
  const std::vector<Problem> exact{{Operation::Division, 84, 7}, {Operation::Division, 9000, 100}};
  // A remainderRight of 0 marks a grid with no remainder cells.
  EXPECT_EQ(NormalProblemGridOf(exact, body, 1, 0.5).remainderRight, 0);
}

TEST(ColumnSetPage, StandsEachProblemWhereItsWorkGoesTheOperandsLevelAndTheOnesInLine) {
  const ColumnCase cases[] = {
      ColumnCase{"nominal_three_digit_additions_with_carries",
                 DigitPair(Operation::Addition, 6, CarryRule::Required, SheetKind::Column), true},
      ColumnCase{"nominal_four_digits_minus_three_with_borrows",
                 DigitPair(Operation::Subtraction, 8, CarryRule::Required, SheetKind::Column),
                 true},
      ColumnCase{"nominal_three_digits_times_two_whose_work_takes_smaller_cells",
                 DigitPair(Operation::Multiplication, 5, CarryRule::Mixed, SheetKind::Column),
                 false},
      ColumnCase{"nominal_three_digits_by_two_whose_work_takes_smaller_cells",
                 DigitPair(Operation::Division, 5, CarryRule::Mixed, SheetKind::Column), false},
      ColumnCase{"edge_four_digits_times_four",
                 DigitPair(Operation::Multiplication, 9, CarryRule::Mixed, SheetKind::Column),
                 false},
      ColumnCase{"edge_four_digits_by_one_with_the_longest_work",
                 FreeRange(Operation::Division, CarryRule::Mixed, 1, 9999, 15, SheetKind::Column),
                 false}};
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SetSheet sheet = FirstSheetOf(c.settings);
    // Each of these settings gives fifteen problems to a sheet, so there are five rows of three.
    ASSERT_EQ(sheet.problems.size(), 15u);
    const PageBox body{42.5, 150, 552.8, 800};
    Page problems, worked;
    PlaceColumnProblems(sheet.problems, false, body, 1, problems);
    PlaceColumnProblems(sheet.problems, true, body, 1, worked);
    ExpectWithin(problems, body);
    ExpectWithin(worked, body);
    const auto grids = WorkedProblemsOf(sheet.problems);
    // One grid is for the problem page and one is for the worked answer page; the flag chooses the
    // worked form.
    const ColumnProblemGrid grid = ColumnProblemGridOf(grids, false, body, 1);
    const ColumnProblemGrid workGrid = ColumnProblemGridOf(grids, true, body, 1);
    // Larger than the sheet prints them (15 points), and never larger than the work needs.
    EXPECT_GT(grid.cell, 15);
    EXPECT_LE(grid.cell, 24);
    EXPECT_TRUE(
        std::ranges::any_of(worked.texts, [](const PageText& t) { return t.ink == kAnswerInk; }));
    for (const PageText& text : problems.texts) EXPECT_EQ(text.ink, kBlackInk) << Shown(text.text);

    if (c.sameCells) {
      // Everything of the problem page stands on the answer page too, at the same place.
      EXPECT_EQ(workGrid.cell, grid.cell);
      std::multiset<std::string> onAnswerPage;
      // Each text is described alone as a one-text page, so its position, face, size and ink must
      // all match. The multiset lets the count require exactly one match.
      for (const PageText& text : worked.texts) onAnswerPage.insert(Described(Page{{text}, {}}));
      for (const PageText& text : problems.texts) {
        EXPECT_EQ(onAnswerPage.count(Described(Page{{text}, {}})), 1u) << Shown(text.text);
      }
    } else {
      // Work that needs more room gets smaller cells on the answer page, though never as small as
      // 6 points.
      EXPECT_LT(workGrid.cell, grid.cell);
      EXPECT_GT(workGrid.cell, 6);
    }

    // On each row of the page the first operands (the dividends) stand level, and down each third
    // of the page their last digits stand one under the other.
    for (const auto& [page, at] : {std::pair{&problems, grid}, std::pair{&worked, workGrid}}) {
      const auto byProblem = TextsByProblem(*page);
      ASSERT_EQ(byProblem.size(), 15u);
      for (std::size_t i = 0; i < byProblem.size(); ++i) {
        const int slot = static_cast<int>(i % 3);
        const int row = static_cast<int>(i / 3);
        // Problem i stands in slot i mod 3 of row i / 3. For example, problem 8 (i = 7) is in slot
        // 1 of row 2.
        const double rowTop = body.top + row * at.rowPitch;
        const double slotLeft = body.left + slot * at.slotWidth;
        double operandsRight = 0;
        for (const PageText* text : byProblem[i]) {
          // The texts on the operand line are those whose top equals the row top plus operandsTop,
          // within 1e-9. The rightmost right edge among them is the first operand's end.
          if (std::abs(text->top - (rowTop + at.operandsTop)) < 1e-9) {
            operandsRight = std::max(operandsRight, RightOf(*text));
          }
        }
        // That end must be where the ones cell ends, at onesLeft + cell from the slot's left edge,
        // whatever the operand's length.
        EXPECT_NEAR(operandsRight - slotLeft, at.onesLeft + at.cell, 1e-9)
            << "problem " << i + 1 << " has its first operand elsewhere";
        EXPECT_EQ(Shown(byProblem[i].front()->text), Shown(ProblemNumber(static_cast<int>(i) + 1)));
        EXPECT_EQ(byProblem[i].front()->left, slotLeft);
        EXPECT_EQ(byProblem[i].front()->top, rowTop);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The heading: title, name line, day, score box and code, on A4 and on B5.

struct HeadingCase {
  const char* name;
  Paper paper;
  SheetHeading heading;
};

TEST(SetPageHeading, StandsAboveTheProblemsWithTheCodeInTheCorner) {
  const HeadingCase cases[] = {
      HeadingCase{
          "nominal_problem_page_on_a4", kA4,
          SheetHeading{u"たし算（くり上がり）", u"青木　さくら", "K7AM-4XRT-2PWH-9C", 15, false}},
      HeadingCase{"nominal_answer_page_of_twelve_on_b5", kJisB5,
                  SheetHeading{u"ひき算", u"Smith, Anna", "K7AM-4XRT-2PWH-9C", 12, true}},
      HeadingCase{"edge_no_title_and_no_name", kA4,
                  SheetHeading{u"", u"", "2222-2222-2222-22", 15, true}},
      HeadingCase{"edge_a_title_too_long_for_its_band_is_set_smaller", kJisB5,
                  SheetHeading{std::u16string(40, u'算'), u"", "K7AM-4XRT-2PWH-9C", 15, true}},
      HeadingCase{
          "edge_a_name_of_fifty_characters_is_set_smaller", kA4,
          SheetHeading{u"かけ算", std::u16string(50, u'名'), "K7AM-4XRT-2PWH-9C", 15, false}}};
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(c.name);
    FixedPitchWidths widths;
    const SetPageFrame frame = SetPageFrameOf(c.paper);
    Page page;
    const PageBox body = PlaceSheetHeading(c.heading, frame, widths, page);

    // The score box: the topmost of the lines across the right of the frame, ／15 or ／12 inside.
    double scoreLeft = frame.box.right, scoreBottom = frame.box.top;
    for (const PageLine& line : page.lines) {
      if (line.y1 == line.y2 && line.x2 == frame.box.right && line.x1 > frame.box.left) {
        scoreLeft = std::min(scoreLeft, line.x1);
        scoreBottom = std::max(scoreBottom, line.y1);
      }
    }
    // The score total is 「／」 followed by the number of problems on the sheet.
    const std::string total = "／" + std::to_string(c.heading.problemsPerSheet);
    const PageText* outOf = Find(page, FromUtf8(total));
    ASSERT_NE(outOf, nullptr) << total;
    EXPECT_GT(outOf->left, scoreLeft);
    EXPECT_LT(RightOf(*outOf), frame.box.right);
    EXPECT_LT(outOf->top + outOf->points, scoreBottom);

    // The title at the top left, on an answer page marked as one, and never into the score box.
    double titleRight = frame.box.left;
    if (!c.heading.title.empty()) {
      const PageText* title = Find(page, c.heading.title);
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->left, frame.box.left);
      EXPECT_EQ(title->top, frame.box.top);
      titleRight = RightOf(*title);
    }
    const PageText* mark = Find(page, u"（こたえ）");
    // The answer mark appears only on answer pages, always in answer ink, and right after the
    // title.
    EXPECT_EQ(mark != nullptr, c.heading.answers);
    if (mark != nullptr) {
      EXPECT_EQ(mark->ink, kAnswerInk);
      EXPECT_NEAR(mark->left, titleRight, 1e-9);
      titleRight = RightOf(*mark);
    }
    EXPECT_LT(titleRight, scoreLeft);

    // The name on its line, right of 「名前」 and left of the day.
    const PageText* label = Find(page, u"名前");
    // The day text is fixed: full-width spaces around 「月」 and 「日」, left blank for writing.
    const PageText* day = Find(page, u"\u3000\u3000月\u3000\u3000日");
    ASSERT_TRUE(label && day);
    EXPECT_LT(RightOf(*day), scoreLeft);
    if (!c.heading.name.empty()) {
      const PageText* name = Find(page, c.heading.name);
      ASSERT_NE(name, nullptr);
      EXPECT_GT(name->left, RightOf(*label));
      EXPECT_LT(RightOf(*name), day->left);
    }

    // The code small in the bottom right corner, below the problems.
    const PageText* code = Find(page, FromUtf8(c.heading.code));
    ASSERT_NE(code, nullptr);
    EXPECT_NEAR(RightOf(*code), frame.box.right, 1e-9);
    EXPECT_NEAR(code->top + code->points, frame.box.bottom, 1e-9);
    // The code is at most 8 points, scaled with the frame, so it stays small on both paper sizes.
    EXPECT_LE(code->points, 8 * frame.scale + 1e-9);
    // The body returned by the heading starts below the score box and ends above the code, across
    // the frame's full width.
    EXPECT_GT(body.top, scoreBottom);
    EXPECT_LT(body.bottom, code->top);
    EXPECT_EQ(body.left, frame.box.left);
    EXPECT_EQ(body.right, frame.box.right);
    // Most of the page is left for the problems.
    EXPECT_GT(body.Height(), 0.75 * c.paper.height);

    // Every heading text, the name included, is set in the one fixed-pitch face.
    for (const PageText& text : page.texts) EXPECT_EQ(text.face, kFixedPitchGothic);
  }
}

// ---------------------------------------------------------------------------------------------
// The document: pages in order, one face, the set's title.

struct OrderCase {
  const char* name;
  std::size_t sheets;
  AnswerOrder order;
  std::vector<SetPage> pages;
};

// Shorthand for the two sides in the expected page tables below.
constexpr SheetSide P = SheetSide::Problems;
constexpr SheetSide A = SheetSide::Answers;

TEST(SetPageOrderTest, PutsTheAnswersWhereAsked) {
  // Each expected page is a sheet index and a side; AnswerOrder::None gives only problem pages.
  const OrderCase cases[] = {
      OrderCase{"nominal_all_answers_after_all_sheets",
                3,
                AnswerOrder::AfterAllSheets,
                {{0, P}, {1, P}, {2, P}, {0, A}, {1, A}, {2, A}}},
      OrderCase{"nominal_each_sheet_followed_by_its_answers",
                3,
                AnswerOrder::AfterEachSheet,
                {{0, P}, {0, A}, {1, P}, {1, A}, {2, P}, {2, A}}},
      OrderCase{"nominal_no_answers", 3, AnswerOrder::None, {{0, P}, {1, P}, {2, P}}},
      OrderCase{"edge_one_sheet", 1, AnswerOrder::AfterAllSheets, {{0, P}, {0, A}}}};
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SetPageOrder(c.sheets, c.order), c.pages);
  }
}

ClassSet NamedSet(const ClassSetSettings& settings, std::vector<std::u16string> names,
                  std::uint64_t seed = 21) {
  ClassSetRequest request = RequestOf(settings, kEveryChoice, 1, seed);
  // The tests below expect one sheet for each name given here, even though the request is made for
  // one sheet.
  request.names = std::move(names);
  ClassSetResult made = MakeClassSet(request);
  EXPECT_TRUE(made.Made());
  return made.set;
}

TEST(ClassSetDocumentPages, EachPageCarriesItsSheetsNameCodeAndTheAnswersInOneFace) {
  ClassSetSettings settings = DigitPair(Operation::Addition, 3, CarryRule::Required);
  settings.title = u"たし算";
  const ClassSet set = NamedSet(settings, {u"青木", u"石井", u"上田"});
  for (const ColumnAnswerForm form : {ColumnAnswerForm::Worked, ColumnAnswerForm::OneLine}) {
    const PrintDocument document = ClassSetDocument(set, {AnswerOrder::AfterEachSheet, form});
    EXPECT_EQ(document.title, u"たし算");
    FixedPitchWidths widths;
    // Three sheets, each followed by its answers, give six pages: even indexes are problem pages
    // and odd indexes are answer pages.
    const std::vector<Page> pages = document.layOut(kA4, widths);
    ASSERT_EQ(pages.size(), 6u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const SetSheet& sheet = set.sheets[i / 2];
      const bool answers = i % 2 == 1;
      SCOPED_TRACE("page " + std::to_string(i + 1));
      EXPECT_NE(Find(pages[i], sheet.name), nullptr);
      EXPECT_NE(Find(pages[i], FromUtf8(sheet.code)), nullptr);
      EXPECT_NE(Find(pages[i], u"たし算"), nullptr);
      for (const Problem& p : sheet.problems) {
        const PageText* answer = Find(pages[i], DigitsOf(AnswerOf(p)));
        // An answer is only required on answer pages. On problem pages an answer's digits may
        // match other text, so its absence is not checked.
        if (answers) {
          ASSERT_NE(answer, nullptr) << AnswerOf(p);
        }
      }
      const auto red = std::ranges::count_if(pages[i].texts,
                                             [](const PageText& t) { return t.ink == kAnswerInk; });
      // The red texts are the answer mark 「（こたえ）」 and one answer for each of the fifteen problems;
      // problem pages have none.
      EXPECT_EQ(red, answers ? 1 + 15 : 0) << "the answer mark and one answer per problem";
      for (const PageText& text : pages[i].texts) EXPECT_EQ(text.face, kFixedPitchGothic);
    }
  }
}

TEST(ClassSetDocumentPages, AColumnSetsAnswersAreWorkedOrOneLineAsAsked) {
  const ClassSet set = NamedSet(
      DigitPair(Operation::Multiplication, 5, CarryRule::Mixed, SheetKind::Column), {u"青木"});
  FixedPitchWidths widths;
  const SetSheet& sheet = set.sheets.front();
  const Page worked = LayOutSetPage(
      set, sheet, A, {AnswerOrder::AfterAllSheets, ColumnAnswerForm::Worked}, kA4, widths);
  const Page oneLine = LayOutSetPage(
      set, sheet, A, {AnswerOrder::AfterAllSheets, ColumnAnswerForm::OneLine}, kA4, widths);
  // Worked: a full-width digit a cell, the partial products in red beside the answer. One line:
  // each answer whole after its 「＝」.
  EXPECT_EQ(Find(worked, DigitsOf(AnswerOf(sheet.problems.front()))), nullptr);
  EXPECT_GT(std::ranges::count(worked.texts, kAnswerInk, &PageText::ink), 15 * 2);
  // The one-line form has just the mark and one red answer for each problem.
  EXPECT_EQ(std::ranges::count(oneLine.texts, kAnswerInk, &PageText::ink), 1 + 15);
  for (const Problem& p : sheet.problems) {
    EXPECT_NE(Find(oneLine, DigitsOf(AnswerOf(p))), nullptr) << AnswerOf(p);
  }
}

TEST(ClassSetDocumentPages, ComeInTheOrderAskedEachAsItsSheetAndSideLayOut) {
  const ClassSet set =
      NamedSet(DigitPair(Operation::Division, 5, CarryRule::Mixed, SheetKind::Column),
               {u"青木", u"石井", u"上田", u"江藤"});
  FixedPitchWidths widths;
  for (const AnswerOrder order :
       {AnswerOrder::AfterAllSheets, AnswerOrder::AfterEachSheet, AnswerOrder::None}) {
    const SetPrintOptions options{order, ColumnAnswerForm::Worked};
    const std::vector<Page> pages = ClassSetDocument(set, options).layOut(kA4, widths);
    // SetPageOrder gives the expected sequence. Each page of the document must equal that sheet
    // and side laid out alone.
    const std::vector<SetPage> want = SetPageOrder(set.sheets.size(), order);
    ASSERT_EQ(pages.size(), want.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(Described(pages[i]), Described(LayOutSetPage(set, set.sheets[want[i].sheet],
                                                             want[i].side, options, kA4, widths)))
          << "page " << i + 1;
    }
  }
}

// A code remakes its sheet: the very same pages, but for the name, which codes do not carry.
TEST(ClassSetDocumentPages, ASheetRemadeFromItsCodeHasTheSamePages) {
  ClassSetSettings settings = FreeRange(Operation::Either, CarryRule::Mixed, 1, 40);
  settings.title = u"たし算とひき算";
  const ClassSetResult made = MakeClassSet(RequestOf(settings, kEveryChoice, 12, 99));
  ASSERT_TRUE(made.Made());
  FixedPitchWidths widths;
  // The first and last of the twelve sheets are both remade.
  for (const SetSheet& sheet : {made.set.sheets[0], made.set.sheets[11]}) {
    const RemadeSheet remade = RemakeSheet(sheet.code);
    ASSERT_TRUE(remade.Remade());
    // A one-sheet set is built from the remade sheet with the set's title, so the heading matches.
    // The empty options {} are passed to both layouts alike.
    const ClassSet alone = SetOfRemadeSheet(remade, settings.title);
    for (const SheetSide side : {P, A}) {
      EXPECT_EQ(Described(LayOutSetPage(alone, alone.sheets.front(), side, {}, kJisB5, widths)),
                Described(LayOutSetPage(made.set, sheet, side, {}, kJisB5, widths)))
          << sheet.code;
    }
  }
}

}  // namespace
}  // namespace tavimo

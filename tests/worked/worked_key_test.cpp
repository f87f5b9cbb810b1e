#include "worked/worked_key.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "column/column_sheet.h"
#include "column/sheet_as_made.h"
#include "core/sheet_faces.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "output/page_layout.h"
#include "support/sheet_notation.h"
#include "worked_notation.h"

namespace tavimo {
namespace {

using testing::ColumnSheet;
using testing::Expand;
using testing::WorkedArt;

constexpr Paper kA4{595.276, 841.89, 0, 0, 0, 0};
constexpr double kEm = 15;  // a column sheet of 15 problems prints in 15 points

// Every character one em wide, as the full-width characters of the fixed-pitch face are: the
// sheet then starts at the side margin, and a cell's place is a count of ems.
class CellWidths final : public TextWidths {
 public:
  double Width(std::u16string_view text, std::u16string_view, double points) override {
    return static_cast<double>(text.size()) * points;
  }
};

// The printed sheet, on A4 at full pitch: line k of the print job (the two leading empty lines
// included) at the top margin and k ems, cell c of a line at the side margin and c ems.
double LineTop(int line) {
  return kTopMargin + line * kEm;
}
double CellLeft(int cell) {
  return kSideMargin + cell * kEm;
}

KeySheet KeyOf(const WorksheetState& state) {
  return KeySheet{ProblemSheetAsMade(state), state.ProblemLimit, ProblemsAsMade(state)};
}

KeyPages KeyPagesOf(const ColumnSheet& sheet, const Paper& paper = kA4) {
  CellWidths widths;
  return LayOutWorkedKey(KeyOf(sheet.state), {}, paper, widths);
}

const KeyPlace* PlaceOf(const KeyPages& key, int number) {
  for (const KeyPlace& place : key.places) {
    if (place.number == number) return &place;
  }
  return nullptr;
}

// The top of the number line that holds "（n）", on the page given.
double NumbersTop(const KeyPages& key, int page, int number) {
  std::u16string piece = u"（";
  piece += FullWidthNumber(number);
  piece += u"）";
  for (const PageText& text : key.pages.at(static_cast<std::size_t>(page)).texts) {
    if (text.text.find(piece) != std::u16string::npos) return text.top;
  }
  return -1;
}

struct PlaceCase {
  const char* name;
  Integer opKind;
  std::vector<std::pair<Long, Long>> operands;
  int number;
  int onesCell;     // the cell of the last digit of the first operand (the dividend) on its line
  int operandLine;  // the line of the first operand (the divisor and dividend) in the print job
};

// The printed sheet's header takes lines 2 to 6 of the print job; the first row's number line is
// line 7 and its operands' line 9; each further row stands nine lines lower.
TEST(WorkedKey, PutsEveryProblemWhereThePrintedSheetHasIt) {
  const std::vector<std::pair<Long, Long>> additions = {{23, 5},  {456, 78}, {9, 1234},
                                                        {82, 47}, {503, 7},  {1000, 1}};
  const std::vector<std::pair<Long, Long>> divisions = {{156, 12},   {84, 7}, {9000, 100},
                                                        {1872, 936}, {1, 1},  {0, 5}};
  const PlaceCase cases[] = {
      {"nominal: additions of every width, first slot", kOpAdd, additions, 1, 5, 9},
      {"nominal: additions, second slot", kOpAdd, additions, 2, 16, 9},
      {"nominal: additions, third slot with a four-digit operand", kOpAdd, additions, 3, 27, 9},
      {"nominal: subtractions with two tiers of borrow marks, second row",
       kOpSubtract,
       {{82, 47}, {503, 7}, {1000, 1}, {503, 7}, {1000, 1}, {9000, 1}},
       6,
       27,
       18},
      {"nominal: a division, the dividend's last digit", kOpDivide, divisions, 1, 7, 9},
      {"nominal: a division with a one-digit divisor", kOpDivide, divisions, 2, 15, 9},
      {"nominal: a four-digit dividend in the third slot", kOpDivide, divisions, 3, 29, 9},
      {"nominal: divisions of the second row", kOpDivide, divisions, 4, 9, 18},
      {"edge: dividend 0", kOpDivide, divisions, 6, 24, 18},
      {"nominal: multiplications", kOpMultiply, {{23, 4}, {1234, 56}, {7, 8}}, 2, 17, 9},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(c.opKind);
    for (const auto& [a, b] : c.operands) sheet.Place(a, b);
    const KeyPages key = KeyPagesOf(sheet);
    ASSERT_EQ(key.pages.size(), 1u);
    const KeyPlace* place = PlaceOf(key, c.number);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->page, 0);
    EXPECT_DOUBLE_EQ(place->onesLeft, CellLeft(c.onesCell));
    EXPECT_DOUBLE_EQ(place->operandTop, LineTop(c.operandLine));
    EXPECT_DOUBLE_EQ(NumbersTop(key, 0, c.number), LineTop(c.operandLine - 2))
        << "the numbers on the sheet's number line";
  }
}

TEST(WorkedKey, DrawsEachProblemInTheSheetsFaceAndSizeOverItsOwnDigits) {
  ColumnSheet sheet(kOpAdd);
  sheet.Place({{23, 5}, {456, 78}, {9, 1234}});
  const KeyPages key = KeyPagesOf(sheet);
  std::vector<std::pair<double, std::u16string>> firstOperandDigits;
  for (const PageText& text : key.pages[0].texts) {
    EXPECT_EQ(text.face, kFixedPitchGothic) << ToUtf8(text.text);
    if (text.top == LineTop(9) && text.points == kEm)
      firstOperandDigits.emplace_back(text.left, text.text);
  }
  // Each digit in its cell of the sheet's first-operand line "[4]２３[8]４５６[10]９".
  const std::vector<std::pair<double, std::u16string>> sheetDigits = {
      {CellLeft(4), u"２"},  {CellLeft(5), u"３"},  {CellLeft(14), u"４"},
      {CellLeft(15), u"５"}, {CellLeft(16), u"６"}, {CellLeft(27), u"９"}};
  EXPECT_EQ(firstOperandDigits, sheetDigits);
  EXPECT_EQ(key.pages[0].texts.front().text, Expand(u"[2]宿[1]題　－解　答－"));
  EXPECT_DOUBLE_EQ(key.pages[0].texts.front().top, LineTop(3)) << "the sheet's title line";
}

struct PushCase {
  const char* name;
  Integer opKind;
  std::vector<std::pair<Long, Long>> operands;
  int number;
  double operandLines;  // the top of its first operand's row, in lines of the print job
};

// Rows of three four-digit products take eight and a half lines below their operands' top (two
// operands, the rule, four partial products, a half-line rule, the product), four more than the
// sheet gives them.
TEST(WorkedKey, ARowStandsLowerOnlyAsFarAsTheWorkAboveItNeeds) {
  const std::vector<std::pair<Long, Long>> products = {
      {9999, 9999}, {1234, 5678}, {9876, 4321}, {12, 3}, {21, 4}, {11, 5}, {10, 2}, {13, 3}};
  const PushCase cases[] = {
      {"nominal: the first row stands where the sheet has it", kOpMultiply, products, 1, 9},
      // Its numbers half a line below the last product (line 9 + 8.5), its operands two lines
      // below them: line 20 instead of 18.
      {"nominal: the row under long work is pushed down", kOpMultiply, products, 5, 20},
      // Its work (product of one-digit multipliers: four lines) ends at line 24, half a line
      // above where the sheet has the next numbers.
      {"nominal: the row after it has room again and stands at its own place", kOpMultiply,
       products, 7, 27},
      {"edge: additions under additions are never pushed",
       kOpAdd,
       {{999, 1}, {1, 999}, {9999, 1}, {4, 5}, {9999, 9999}, {1, 1}},
       5,
       18},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(c.opKind);
    for (const auto& [a, b] : c.operands) sheet.Place(a, b);
    const KeyPages key = KeyPagesOf(sheet);
    const KeyPlace* place = PlaceOf(key, c.number);
    ASSERT_NE(place, nullptr);
    EXPECT_DOUBLE_EQ(place->operandTop, kTopMargin + c.operandLines * kEm);
    EXPECT_DOUBLE_EQ(NumbersTop(key, place->page, c.number), place->operandTop - 2 * kEm);
  }
}

struct NumbersCase {
  const char* name;
  std::pair<Long, Long> division;  // problem 10, after nine divisions 8 ÷ 2
  double numbersAboveOperands;     // in lines
};

// A quotient stands on the number line, over its place in the dividend, as the pupil writes it.
// From problem 10 on "（１０）" reaches one cell further, over the first digit of a dividend
// behind a one-digit divisor.
TEST(WorkedKey, NumbersGiveWayOnlyToAQuotientThatWouldStandOnThem) {
  const NumbersCase cases[] = {
      {"nominal: a quotient over the first digit of the dividend moves the numbers up", {84, 2}, 3},
      {"nominal: a two-digit divisor leaves the numbers in place", {84, 12}, 2},
      {"edge: a quotient that starts over the second digit leaves them in place", {12, 2}, 2},
  };
  for (const NumbersCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(kOpDivide);
    for (int k = 1; k <= 9; ++k) sheet.Place(8, 2);
    sheet.Place(c.division.first, c.division.second);
    const KeyPages key = KeyPagesOf(sheet);
    const KeyPlace* place = PlaceOf(key, 10);
    ASSERT_NE(place, nullptr);
    EXPECT_DOUBLE_EQ(place->operandTop, LineTop(36)) << "the row itself stays in place";
    EXPECT_DOUBLE_EQ(NumbersTop(key, 0, 10), place->operandTop - c.numbersAboveOperands * kEm);
    // "（１）" and the quotient ４ of 8 ÷ 2 side by side on the first number line.
    EXPECT_DOUBLE_EQ(NumbersTop(key, 0, 1), LineTop(7));
  }
}

struct PagesCase {
  const char* name;
  Integer problemLimit;
  double points;
};

// Fifteen divisions 9999 ÷ 1 take eleven lines of work each below the dividend, more than an A4
// page holds at the sheet's size.
TEST(WorkedKey, WorkThatDoesNotFitGoesOnToAFurtherPageNeverInSmallerDigits) {
  const PagesCase cases[] = {
      {"nominal: fifteen problems a sheet, 15 points", 15, 15},
      {"nominal: twelve problems a sheet print larger, and so does the key", 12, 19},
  };
  for (const PagesCase& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnSheet sheet(kOpDivide);
    sheet.state.ProblemLimit = c.problemLimit;
    for (int k = 1; k <= 15; ++k) sheet.Place(9999, 1);
    const KeyPages key = KeyPagesOf(sheet);
    ASSERT_GE(key.pages.size(), 2u);
    const double bottom = kA4.height - kBottomMargin;
    for (std::size_t page = 0; page < key.pages.size(); ++page) {
      for (const PageText& text : key.pages[page].texts) {
        EXPECT_EQ(text.points, c.points) << "page " << page << ": " << ToUtf8(text.text);
        EXPECT_GE(text.top, kTopMargin - 1e-9) << "page " << page;
        EXPECT_LE(text.top + text.points, bottom + 1e-9) << "page " << page;
      }
    }
    // Every problem once, in order, each row on one page; a row that goes on to a further page
    // starts at its top margin.
    ASSERT_EQ(key.places.size(), 15u);
    for (std::size_t i = 1; i < key.places.size(); ++i) {
      const KeyPlace& before = key.places[i - 1];
      const KeyPlace& place = key.places[i];
      EXPECT_EQ(place.number, before.number + 1);
      EXPECT_TRUE(place.page > before.page ||
                  (place.page == before.page && place.operandTop >= before.operandTop));
      if (place.page > before.page) {
        EXPECT_EQ(place.number % 3, 1) << "a row is never split";
        EXPECT_NEAR(NumbersTop(key, place.page, place.number), kTopMargin, 1e-9);
      }
    }
  }
}

TEST(WorkedKey, AProblemTheSheetDoesNotShowHasNoPlace) {
  const KeySheet sheet{
      Expand(u"\r\n[2]宿[1]題[7]氏名 "), 15, {{1, Problem{Operation::Addition, 47, 38}}}};
  CellWidths widths;
  const KeyPages key = LayOutWorkedKey(sheet, {}, kA4, widths);
  EXPECT_TRUE(key.places.empty());
  ASSERT_EQ(key.pages.size(), 1u);
  EXPECT_EQ(key.pages[0].texts.size(), 1u) << "the title line alone";
}

TEST(WorkedKey, TitleLineIsTheSheetsMarkedAsTheKey) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"[2]宿[1]題[7]氏名 ", u"[2]宿[1]題　－解　答－"},
      {u"[2]宿[1]題[7]氏名", u"[2]宿[1]題　－解　答－"},  // the header gap repaired
      {u"[9]氏名 ", u"　－解　答－"},                     // no title
  };
  for (const auto& [sheet, key] : cases) {
    EXPECT_EQ(KeyTitleLine(Expand(sheet)), Expand(key)) << ToUtf8(Expand(sheet));
  }
}

// The text twin: the title line, then each problem under its number, worked as the key draws it.
TEST(WorkedKey, TextArtHoldsEveryProblemUnderItsNumberWithTheChosenMarks) {
  ColumnSheet sheet(kOpAdd);
  sheet.Place({{47, 38}, {999, 1}});
  sheet.Place(1, 2);
  sheet.Apply(kOpSubtract);
  sheet.Place(82, 47);
  const KeySheet key = KeyOf(sheet.state);

  EXPECT_WORKED_ART_EQ(WorkedArt({u"[2]宿[1]題　－解　答－",
                                  u"",
                                  u"（１）",
                                  u"[2] 1",
                                  u"[2]４７",
                                  u"＋[1]３８",
                                  u"{4}",
                                  u"[2]８５",
                                  u"",
                                  u"（２）",
                                  u"[1] 1 1 1",
                                  u"[2]９９９",
                                  u"＋[3]１",
                                  u"{5}",
                                  u"[1]１０００",
                                  u"",
                                  u"（３）",
                                  u"[2]１",
                                  u"＋[1]２",
                                  u"{3}",
                                  u"[2]３",
                                  u"",
                                  u"（４）",
                                  u"[2] 710",
                                  u"[2]８/２",
                                  u"－[1]４７",
                                  u"{4}",
                                  u"[2]３５",
                                  u""}),
                       WorkedKeyText(key, {}));
  EXPECT_WORKED_ART_EQ(
      WorkedArt({u"[2]宿[1]題　－解　答－",
                 u"",
                 u"（１）",
                 u"[2]４７",
                 u"＋[1]３８",
                 u"{4}",
                 u"[2]８５",
                 u"",
                 u"（２）",
                 u"[2]９９９",
                 u"＋[3]１",
                 u"{5}",
                 u"[1]１０００",
                 u"",
                 u"（３）",
                 u"[2]１",
                 u"＋[1]２",
                 u"{3}",
                 u"[2]３",
                 u"",
                 u"（４）",
                 u"[2]８２",
                 u"－[1]４７",
                 u"{4}",
                 u"[2]３５",
                 u""}),
      WorkedKeyText(key, {.carryMarks = false, .productCarryMarks = false, .borrowMarks = false}));
}

TEST(WorkedKey, DocumentCarriesTheTitleAndTheTextTwin) {
  ColumnSheet sheet(kOpMultiply);
  sheet.Place(36, 7);
  const PrintDocument document = WorkedKeyDocument(KeyOf(sheet.state), {});
  EXPECT_EQ(document.title, u"宿　題　筆算の解答");
  EXPECT_EQ(document.text, WorkedKeyText(KeyOf(sheet.state), {}));
  CellWidths widths;
  ASSERT_TRUE(document.layOut);
  EXPECT_EQ(document.layOut(kA4, widths).size(), 1u);
}

}  // namespace
}  // namespace tavimo

/*
 * Tests that sheet codes round-trip and that bad input is refused with a reason. SheetCode turns
 * SheetCodeFields (settings, choices, seed and place) into hyphen-grouped symbols from
 * kCodeAlphabet. ReadSheetCode turns typed text back into those fields or into a CodeFault, and
 * RemakeSheet goes on to redraw the sheet itself. The cases cover the short code, the longer code
 * for problem choices, the six-symbol range blocks after a mark, length suggestions, typos and
 * neighbour swaps, relaxed typing, and fields that no code can hold.
 */
#include "class_set/sheet_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "class_set/class_set_maker.h"
#include "class_set/code_symbols.h"
#include "class_set/set_settings.h"
#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {
namespace {

// One named set of fields that must come back unchanged from a SheetCode and ReadSheetCode round
// trip.
struct FieldsCase {
  const char* name;
  SheetCodeFields fields;
};

TEST(ClassSetCodeFields, ComeBackFromTheCode) {
  // The edge cases pair the extreme seeds, places and operand bounds: seed 0 with place 1, and
  // seed kSeedCount - 1 with kMaxSheets.
  const FieldsCase cases[] = {
      FieldsCase{"nominal_everyday_sheet",
                 {DigitPair(Operation::Addition, 3, CarryRule::Required), kEveryChoice, 4711, 17}},
      FieldsCase{"nominal_mixed_on_12_problems",
                 {FreeRange(Operation::Either, CarryRule::None, 5, 80, 12),
                  SetChoices{true, false, false}, 1, 2}},
      FieldsCase{"nominal_column_division",
                 {DigitPair(Operation::Division, 8, CarryRule::Mixed, SheetKind::Column), kNoChoice,
                  0, 1}},
      FieldsCase{"edge_first_seed_place_and_range",
                 {FreeRange(Operation::Addition, CarryRule::Mixed, 0, 0), kNoChoice, 0, 1}},
      FieldsCase{"edge_last_seed_place_and_range",
                 {FreeRange(Operation::Multiplication, CarryRule::Mixed, 9999, 9999, 15,
                            SheetKind::Column),
                  kEveryChoice, kSeedCount - 1, kMaxSheets}},
      FieldsCase{"edge_widest_free_range",
                 {FreeRange(Operation::Subtraction, CarryRule::Required, 0, 9999), kTrivialAllowed,
                  kSeedCount / 2, 500}},
      FieldsCase{"edge_last_digit_pair",
                 {DigitPair(Operation::Multiplication, 9), SetChoices{false, true, false}, 77,
                  kMaxSheets}}};
  for (const FieldsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetCodeFields& want = c.fields;
    const std::string code = SheetCode(want);
    // Three hyphens split the symbols into groups, so a 14-symbol code is 17 characters long, as
    // in K7AM-4XRT-2PWH-9C.
    ASSERT_EQ(code.size(), kSheetCodeSymbols + 3) << code;
    for (std::size_t i = 0; i < code.size(); ++i) {
      // Hyphens sit at indices 4, 9 and 14, one after each group of four, and every other
      // character must come from the alphabet.
      if (i % 5 == 4) {
        EXPECT_EQ(code[i], '-') << code;
      } else {
        EXPECT_NE(kCodeAlphabet.find(code[i]), std::string_view::npos) << code;
      }
    }
    // Settings are compared whole, so any setting the code fails to carry makes this check fail.
    const ReadSheetCodeResult read = ReadSheetCode(code);
    ASSERT_TRUE(read.fields) << code;
    EXPECT_EQ(read.fields->settings, want.settings);
    EXPECT_EQ(read.fields->choices, want.choices);
    EXPECT_EQ(read.fields->seed, want.seed);
    EXPECT_EQ(read.fields->place, want.place);
  }
}

// Choices beyond the settings make the code two symbols longer; the fourteen stay as they were.
TEST(ClassSetCodes, CarryTheProblemChoicesInTwoSymbolsMore) {
  ClassSetSettings settings = DigitPair(Operation::Division, 2);
  settings.problemChoices.remainder = RemainderRule::Every;
  settings.problemChoices.checkLine = true;
  settings.problemChoices.types = {ProblemType::QuotientZero};
  const SheetCodeFields want{settings, kEveryChoice, kSeedCount - 1, kMaxSheets};
  const std::string code = SheetCode(want);
  ASSERT_EQ(code.size(), kLongSheetCodeSymbols + 3) << code;
  const ReadSheetCodeResult read = ReadSheetCode(code);
  ASSERT_TRUE(read.fields) << code;
  EXPECT_EQ(read.fields->settings, want.settings);
  EXPECT_EQ(read.fields->seed, want.seed);
  EXPECT_EQ(read.fields->place, want.place);

  SheetCodeFields exact = want;
  // Once the problem choices are cleared and nothing else changes, SheetCode must fall back to the
  // short code, which still reads back equal.
  exact.settings.problemChoices = {};
  const std::string shortCode = SheetCode(exact);
  EXPECT_EQ(shortCode.size(), kSheetCodeSymbols + 3);
  EXPECT_EQ(ReadSheetCode(shortCode).fields->settings, exact.settings);

  // Two more symbols naming a remainder on an addition sheet, or no choice at all, name no sheet.
  const std::vector<int> addition =
      ReadCodeSymbols(SheetCode({DigitPair(Operation::Addition, 3), kEveryChoice, 5, 1}),
                      kSheetCodeSymbols - 1)
          .data;
  // ReadCodeSymbols gives the addition code's data values, and the pair 0 then 1 or 0 is appended.
  // Rewritten as a full code, this fails only because of what the extra pair names.
  for (int choice : {1, 0}) {
    SCOPED_TRACE(choice);
    std::vector<int> longer = addition;
    longer.push_back(0);
    longer.push_back(choice);
    EXPECT_EQ(ReadSheetCode(WriteCodeSymbols(longer)).fault.kind, CodeFault::Kind::NamesNoSheet);
  }

  SheetCodeFields singleSheetOnly = want;
  singleSheetOnly.settings.problemChoices.noRepeatOnSheet = true;
  EXPECT_THROW(SheetCode(singleSheetOnly), std::invalid_argument);
}

// Each number's own range and the answer's: a mark and six symbols for each range, after the
// choices' two (written even when every other choice is at its default).
TEST(ClassSetCodes, CarryEachNumbersRangeAndTheAnswersInSixSymbolsEach) {
  // The field symbols is the expected code length. That is the 16 symbols of the long code, one
  // mark, then six per range given. For example, 16 + 1 + 6 = 23 for the answer alone, and 16 + 1
  // + 18 = 35 for all three ranges.
  struct BoundsCase {
    const char* name;
    std::optional<NumberBounds> first, second, answer;
    RemainderRule remainder;
    std::size_t symbols;
  };
  const BoundsCase cases[] = {
      {"answer_only", std::nullopt, std::nullopt, NumberBounds{0, 100}, RemainderRule::None, 23},
      {"three_by_one_digits", NumberBounds{100, 999}, NumberBounds{1, 9}, std::nullopt,
       RemainderRule::Every, 29},
      {"all_three_at_the_edges", NumberBounds{0, 0}, NumberBounds{9999, 9999},
       NumberBounds{0, 9999}, RemainderRule::Mixed, 35},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClassSetSettings settings = DigitPair(Operation::Division, 2);
    settings.problemChoices.firstNumber = c.first;
    settings.problemChoices.secondNumber = c.second;
    settings.problemChoices.answer = c.answer;
    settings.problemChoices.remainder = c.remainder;
    const SheetCodeFields want{settings, kTrivialAllowed, 4242, 31};
    const std::string code = SheetCode(want);
    ASSERT_EQ(NearestCodeLength(c.symbols), c.symbols);
    const ReadSheetCodeResult read = ReadSheetCode(code);
    ASSERT_TRUE(read.fields) << code;
    EXPECT_EQ(read.fields->settings, want.settings);
    EXPECT_EQ(read.fields->seed, want.seed);
    EXPECT_EQ(read.fields->place, want.place);
    // Reading one value fewer than the symbol count yields the data values, and the size of that
    // list confirms the code's length.
    std::vector<int> symbols = ReadCodeSymbols(code, c.symbols - 1).data;
    ASSERT_EQ(symbols.size(), c.symbols - 1) << code;

    // A mark naming more or fewer ranges than follow, a mark of none, and a range beyond the
    // largest name no sheet.
    const std::size_t mark = kLongSheetCodeSymbols - 1;
    // The marks tried are 0, 7 minus the real mark, and 8. Any one that equals the real mark is
    // skipped, since it would read correctly.
    for (int wrongMark : {0, 7 - symbols[mark], 8}) {
      if (wrongMark == symbols[mark]) continue;
      std::vector<int> wrong = symbols;
      wrong[mark] = wrongMark;
      EXPECT_EQ(ReadSheetCode(WriteCodeSymbols(wrong)).fault.kind, CodeFault::Kind::NamesNoSheet)
          << wrongMark;
    }
    std::vector<int> beyond = symbols;
    // The six symbols after the mark are all set to kCodeRadix - 1, the largest symbol value, so
    // the first range reads beyond the largest allowed.
    std::fill(beyond.begin() + static_cast<std::ptrdiff_t>(mark) + 1,
              beyond.begin() + static_cast<std::ptrdiff_t>(mark) + 7, kCodeRadix - 1);
    EXPECT_EQ(ReadSheetCode(WriteCodeSymbols(beyond)).fault.kind, CodeFault::Kind::NamesNoSheet);
  }
}

// The valid lengths are 14, 16, 23, 29 and 35 symbols. A tie goes to the shorter length, so 15
// gives 14 and 26 gives 23, and anything past 35 gives 35.
TEST(ClassSetCodes, AWrongLengthIsToldAgainstTheNearestLength) {
  const std::pair<std::size_t, std::size_t> cases[] = {{1, 14},  {13, 14}, {15, 14}, {17, 16},
                                                       {20, 23}, {26, 23}, {27, 29}, {40, 35}};
  for (const auto& [typed, nearest] : cases) {
    EXPECT_EQ(NearestCodeLength(typed), nearest) << typed;
  }
}

// Sets whose every sheet is drawn again from its code: without repeats in the set (each sheet
// follows from the ones before), on sheets alone, and a set that ran out and repeats.
TEST(ClassSetCodes, RemakeEverySheetOfASetAndNoOtherSetSharesOne) {
  // Additions from 0 to 5 without carries allow few distinct problems, so making four sheets
  // relies on allowRepeats.
  ClassSetRequest repeating =
      RequestOf(FreeRange(Operation::Addition, CarryRule::None, 0, 5), kEveryChoice, 4, 3);
  repeating.allowRepeats = true;
  ClassSetRequest named = RequestOf(DigitPair(Operation::Subtraction, 5), kEveryChoice, 1, 12);
  // The names and title are set so the test can show that a remade sheet comes back without them.
  named.names = {u"一", u"二"};
  named.settings.title = u"ひき算";
  const ClassSetRequest requests[] = {
      RequestOf(FreeRange(Operation::Either, CarryRule::Mixed, 1, 30), kEveryChoice, 40, 8),
      RequestOf(FreeRange(Operation::Either, CarryRule::Mixed, 1, 30), kEveryChoice, 40, 9),
      RequestOf(DigitPair(Operation::Division, 5, CarryRule::Mixed, SheetKind::Column),
                SetChoices{true, false, true}, 25, 8),
      RequestOf(DigitPair(Operation::Multiplication, 2), kNoChoice, 25, 8),
      repeating,
      named,
  };
  // One set spans every request, so two requests that differ only in seed (8 and 9) must still
  // give different codes.
  std::set<std::string> codes;
  for (const ClassSetRequest& request : requests) {
    const ClassSetResult result = MakeClassSet(request);
    ASSERT_TRUE(result.Made());
    for (const SetSheet& sheet : result.set.sheets) {
      SCOPED_TRACE(sheet.code);
      EXPECT_TRUE(codes.insert(sheet.code).second) << "two sheets share a code";
      // Each sheet is redrawn from its code alone, and it must match the original's place,
      // problems, seed and choices.
      const RemadeSheet remade = RemakeSheet(sheet.code);
      ASSERT_TRUE(remade.Remade());
      EXPECT_EQ(remade.sheet.place, sheet.place);
      EXPECT_EQ(remade.sheet.code, sheet.code);
      EXPECT_EQ(remade.sheet.problems, sheet.problems);
      EXPECT_EQ(remade.seed, request.seed);
      EXPECT_EQ(remade.choices, request.choices);
      EXPECT_EQ(remade.sheet.name, u"") << "codes carry no name";
      EXPECT_EQ(remade.settings.title, u"") << "codes carry no title";
    }
  }
}

TEST(ClassSetCodes, RejectEveryWrongSymbolAndEverySwapOfNeighbours) {
  for (std::uint64_t seed : {0u, 1234u, 98765u}) {
    const std::string code = SheetCode({DigitPair(Operation::Addition, 3), kEveryChoice, seed, 5});
    // Hyphens are stripped, so every typo and swap lands on a symbol; the hyphen-less form is
    // itself a readable typing.
    std::string symbols;
    for (char c : code) {
      if (c != '-') symbols += c;
    }
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      // Every other alphabet symbol is tried at every position, and a single wrong symbol must
      // never read as a valid code.
      for (char other : kCodeAlphabet) {
        if (other == symbols[i]) continue;
        std::string typo = symbols;
        typo[i] = other;
        EXPECT_FALSE(ReadSheetCode(typo).fields) << code << " read as " << typo;
      }
      // Equal neighbours are skipped, because swapping them leaves the string unchanged.
      if (i + 1 < symbols.size() && symbols[i] != symbols[i + 1]) {
        std::string swapped = symbols;
        std::swap(swapped[i], swapped[i + 1]);
        EXPECT_FALSE(ReadSheetCode(swapped).fields) << code << " read as " << swapped;
      }
    }
  }
}

// A Japanese input method types the code in full-width forms, its hyphens as ー, － or −.
std::string FullWidth(std::string_view code, std::string_view hyphen) {
  // Adding 0xFEE0 moves a printable ASCII character to its full-width form, so 'A' (0x41) becomes
  // U+FF21. Each hyphen is replaced by the given string instead.
  std::u16string text;
  for (char c : code) {
    text += c == '-' ? FromUtf8(hyphen) : std::u16string(1, static_cast<char16_t>(c + 0xFEE0));
  }
  return ToUtf8(text);
}

TEST(ClassSetCodes, AreReadInLowercaseWithSpacesWithoutHyphensOrFullWidth) {
  const SheetCodeFields fields{DigitPair(Operation::Multiplication, 2), kEveryChoice, 321, 9};
  const std::string code = SheetCode(fields);
  std::string lower, spaced, bare;
  for (char c : code) {
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    spaced += c == '-' ? ' ' : c;
    if (c != '-') bare += c;
  }
  // Every typing must read to the same seed and place. The list covers lowercase, spaces or
  // nothing in place of hyphens, padding spaces, full-width symbols with three dashes or an
  // ideographic space, and a code only partly full-width.
  const std::string typings[] = {lower,
                                 spaced,
                                 bare,
                                 " " + code + " ",
                                 FullWidth(code, "－"),
                                 FullWidth(code, "ー"),
                                 FullWidth(code, "−"),
                                 FullWidth(lower, "\u3000"),
                                 FullWidth(code.substr(0, 5), "ー") + code.substr(5)};
  for (const std::string& typed : typings) {
    const ReadSheetCodeResult read = ReadSheetCode(typed);
    ASSERT_TRUE(read.fields) << typed;
    EXPECT_EQ(read.fields->seed, 321u);
    EXPECT_EQ(read.fields->place, 9);
  }
}

struct BadCodeCase {
  const char* name;
  std::string typed;
  CodeFault fault;
};

TEST(ClassSetBadCode, SaysWhyItIsNone) {
  // For a wrong length, fault.symbols counts the symbols that were read: 12 for three groups and 3
  // for ＫＡＭ. A character is named after full-width folding, so Ｏ is reported as O while あ is
  // reported as itself.
  const BadCodeCase cases[] = {
      BadCodeCase{"robustness_empty", "", {CodeFault::Kind::WrongLength, "", 0}},
      BadCodeCase{
          "robustness_one_group_short", "K7AM-4XRT-2PWH", {CodeFault::Kind::WrongLength, "", 12}},
      BadCodeCase{
          "robustness_letter_o", "K7OM-4XRT-2PWH-9C", {CodeFault::Kind::UnusedCharacter, "O", 0}},
      BadCodeCase{
          "robustness_digit_1", "K7AM-1XRT-2PWH-9C", {CodeFault::Kind::UnusedCharacter, "1", 0}},
      BadCodeCase{
          "robustness_full_width_letters_too_few", "ＫＡＭ", {CodeFault::Kind::WrongLength, "", 3}},
      BadCodeCase{"robustness_kana_among_the_symbols",
                  "K7AM-4XRT-2PWH-9あ",
                  {CodeFault::Kind::UnusedCharacter, "あ", 0}},
      BadCodeCase{"robustness_full_width_letter_o",
                  "K7ＯM-4XRT-2PWH-9C",
                  {CodeFault::Kind::UnusedCharacter, "O", 0}},
      BadCodeCase{
          "robustness_check_fails", "2222-2222-2222-23", {CodeFault::Kind::DoesNotCheck, "", 0}}};
  for (const BadCodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each test case is checked through RemakeSheet, which must report BadCode along with the
    // reader's fault kind, character and symbol count.
    const RemadeSheet remade = RemakeSheet(c.typed);
    EXPECT_EQ(remade.outcome, RemadeSheet::Outcome::BadCode);
    EXPECT_EQ(remade.fault.kind, c.fault.kind);
    EXPECT_EQ(remade.fault.character, c.fault.character);
    EXPECT_EQ(remade.fault.symbols, c.fault.symbols);
  }
}

TEST(ClassSetCodes, RefuseFieldsThatNoSetHas) {
  const SheetCodeFields valid{DigitPair(Operation::Addition, 3), kEveryChoice, 0, 1};
  // Each copy breaks one field: the seed is one past the last, the place is one past kMaxSheets,
  // and the sheet is a column sheet of 12 problems. A normal sheet of 12 problems does round-trip
  // in the first test.
  SheetCodeFields seed = valid, place = valid, settings = valid;
  seed.seed = kSeedCount;
  place.place = kMaxSheets + 1;
  settings.settings.kind = SheetKind::Column;
  settings.settings.problemsPerSheet = 12;
  for (const SheetCodeFields& fields : {seed, place, settings}) {
    EXPECT_THROW(SheetCode(fields), std::invalid_argument);
  }
}

}  // namespace
}  // namespace tavimo

/*
 * Checks how ParseMakeOptions turns make's arguments into MakeOptions. It covers the class-set
 * settings, sheet count, names file, code, paper, answer order, JSON switch and output path, then
 * division choices, problem types, number bounds, flags and the seed. Accepted rows compare the
 * whole settings value built by Settings. Refused rows only require a phrase in the error text.
 * The help test checks that MakeUsage mentions every option and example.
 */
#include "cli/make_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {
namespace {

// Shorthand so each case can pass a braced list of string views.
ParsedMakeOptions Parse(const std::vector<std::string_view>& arguments) {
  return ParseMakeOptions(arguments);
}

// Builds the settings the parser should produce. In the accepted rows, --digits 2-2 and no
// --digits both give range mode 3, 3-2 gives 5, 4-4 gives 9, and --min/--max give kRangeFree. The
// range stays 1 to 9 unless --min and --max are typed.
ClassSetSettings Settings(SheetKind kind, Operation operation, int rangeMode, CarryRule carryRule,
                          int problems = 15, int minimum = 1, int maximum = 9,
                          std::u16string title = u"") {
  ClassSetSettings s;
  s.kind = kind;
  s.operation = operation;
  s.rangeMode = rangeMode;
  s.minimum = minimum;
  s.maximum = maximum;
  s.carryRule = carryRule;
  s.problemsPerSheet = problems;
  s.title = std::move(title);
  return s;
}

// Defaults match a run with only -o set.pdf: one sheet, A4, answers after all sheets, no JSON.
// Rows list only leading fields positionally, repeating the defaults they must pass through.
struct OptionsCase {
  const char* name;
  std::vector<std::string_view> arguments;
  ClassSetSettings settings;
  int sheets = 1;
  std::string namesFile = {};
  std::string code = {};
  PaperSize paper = PaperSize::A4;
  AnswerOrder answers = AnswerOrder::AfterAllSheets;
  bool json = false;
  std::string output = "set.pdf";
};

// Each of the thirty characters takes four UTF-8 bytes, so the string is 120 bytes long but sits
// exactly at the 30-character title limit.
constexpr const char* kThirtyAstral =
    "𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷𠮷";

const SheetKind kNormal = SheetKind::Normal;
const SheetKind kColumn = SheetKind::Column;

TEST(MakeOptionsRead, AsTheDialogWouldSetThem) {
  // The rows pin down several readings. --carry some becomes CarryRule::Required and none becomes
  // None. --json without -o leaves output empty. With --code, the settings keep their defaults
  // apart from --title, and the code is kept exactly as typed, lowercase letters and dashes
  // included.
  const OptionsCase cases[] = {
      OptionsCase{"nominal_defaults_two_digit_additions_on_one_sheet",
                  {"-o", "set.pdf"},
                  Settings(kNormal, Operation::Addition, 3, CarryRule::Mixed)},
      OptionsCase{
          "nominal_the_example_of_the_help",
          {"--op", "add", "--digits", "2-2", "--carry", "some", "--title", "たし算", "--names",
           "names.txt", "-o", "class.pdf"},
          Settings(kNormal, Operation::Addition, 3, CarryRule::Required, 15, 1, 9, u"たし算"),
          1,
          "names.txt",
          "",
          PaperSize::A4,
          AnswerOrder::AfterAllSheets,
          false,
          "class.pdf"},
      OptionsCase{"nominal_mixed_free_range_on_twelve_without_carries",
                  {"--op", "mixed", "--min", "0", "--max", "20", "--carry", "none", "--problems",
                   "12", "--sheets", "40", "-o", "set.pdf"},
                  Settings(kNormal, Operation::Either, kRangeFree, CarryRule::None, 12, 0, 20),
                  40},
      OptionsCase{"nominal_column_division_on_b5_each_sheet_with_its_answers",
                  {"--kind", "column", "--op", "div", "--digits", "3-2", "--paper", "b5",
                   "--answers", "each", "-o", "set.pdf"},
                  Settings(kColumn, Operation::Division, 5, CarryRule::Mixed),
                  1,
                  "",
                  "",
                  PaperSize::B5,
                  AnswerOrder::AfterEachSheet},
      OptionsCase{
          "nominal_json_to_standard_output",
          {"--op", "mul", "--digits", "4-4", "--sheets", "1000", "--json", "--answers", "none"},
          Settings(kNormal, Operation::Multiplication, 9, CarryRule::Mixed),
          1000,
          "",
          "",
          PaperSize::A4,
          AnswerOrder::None,
          true,
          ""},
      OptionsCase{
          "nominal_a_code_with_a_title_of_its_own",
          {"--code", "k7am-4xrt-2pwh-9c", "--title", "ふくしゅう", "-o", "one.pdf"},
          Settings(kNormal, Operation::Addition, 3, CarryRule::Mixed, 15, 1, 9, u"ふくしゅう"),
          1,
          "",
          "k7am-4xrt-2pwh-9c",
          PaperSize::A4,
          AnswerOrder::AfterAllSheets,
          false,
          "one.pdf"},
      OptionsCase{
          "edge_widest_free_range",
          {"--op", "sub", "--min", "0", "--max", "9999", "-o", "set.pdf"},
          Settings(kNormal, Operation::Subtraction, kRangeFree, CarryRule::Mixed, 15, 0, 9999)},
      // Thirty characters as a person counts them, each two UTF-16 units.
      OptionsCase{"edge_longest_title_counted_in_characters",
                  {"--title", kThirtyAstral, "-o", "set.pdf"},
                  Settings(kNormal, Operation::Addition, 3, CarryRule::Mixed, 15, 1, 9,
                           FromUtf8(kThirtyAstral))}};
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedMakeOptions parsed = Parse(c.arguments);
    // ASSERT_TRUE inside the loop ends the whole test at the first row that fails to parse, so
    // later rows go unchecked until that row passes.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const MakeOptions& o = *parsed.options;
    EXPECT_EQ(o.request.settings, c.settings);
    EXPECT_EQ(o.request.sheetCount, c.sheets);
    EXPECT_EQ(o.namesFile, c.namesFile);
    EXPECT_EQ(o.code, c.code);
    EXPECT_EQ(o.paper, c.paper);
    EXPECT_EQ(o.print.answerOrder, c.answers);
    EXPECT_EQ(o.json, c.json);
    EXPECT_EQ(o.output, c.output);
  }
}

// --remainder some maps to RemainderRule::Every. None of the three words turns the check line on,
// and --check-line without --remainder leaves remainder at None.
TEST(MakeOptionsRead, RemaindersAndCheckLinesOfDivision) {
  const struct {
    const char* remainder;
    RemainderRule rule;
  } cases[] = {{"none", RemainderRule::None},
               {"some", RemainderRule::Every},
               {"mixed", RemainderRule::Mixed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remainder);
    const ParsedMakeOptions parsed =
        Parse({"--op", "div", "--digits", "2-1", "--remainder", c.remainder, "-o", "a.pdf"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->request.settings.problemChoices.remainder, c.rule);
    EXPECT_FALSE(parsed.options->request.settings.problemChoices.checkLine);
  }
  const ParsedMakeOptions checked = Parse({"--op", "div", "--check-line", "-o", "a.pdf"});
  ASSERT_TRUE(checked.options) << checked.error;
  EXPECT_TRUE(checked.options->request.settings.problemChoices.checkLine);
  EXPECT_EQ(checked.options->request.settings.problemChoices.remainder, RemainderRule::None);
}

TEST(MakeOptionsRead, ProblemTypesByNameEachOnceInTheOrderACodeGivesThemBack) {
  // The repeated borrow-zero is dropped, and CarryChain comes before BorrowZero even though it was
  // typed second.
  const ParsedMakeOptions parsed =
      Parse({"--op", "mixed", "--type", "borrow-zero,carry-chain,borrow-zero", "-o", "a.pdf"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->request.settings.problemChoices.types,
            (std::vector<ProblemType>{ProblemType::CarryChain, ProblemType::BorrowZero}));
  const ParsedMakeOptions division =
      Parse({"--op", "div", "--digits", "3-2", "--type", "quotient-zero", "-o", "a.pdf"});
  ASSERT_TRUE(division.options) << division.error;
  EXPECT_EQ(division.options->request.settings.problemChoices.types,
            (std::vector<ProblemType>{ProblemType::QuotientZero}));
  // The usage text must name each of the six type words the parser takes.
  for (std::string_view name : {"carry-ones", "carry-tens", "carry-chain", "borrow-zero",
                                "quotient-zero", "multiplier-zero"}) {
    EXPECT_NE(MakeUsage().find(name), std::string_view::npos) << name;
  }
}

TEST(MakeOptionsRead, EachNumbersRangeAndTheAnswersAsNToM) {
  // N-M ranges for the first number, the second number and the answer. The refused list gives no
  // dash, M below N, a sign, an end over 9999, letters, a missing end, three parts and full-width
  // digits, all with the same --answer wording.
  const ParsedMakeOptions parsed = Parse(
      {"--op", "div", "--first", "100-999", "--second", "1-9", "--answer", "0-0", "-o", "a.pdf"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const ProblemChoices& c = parsed.options->request.settings.problemChoices;
  EXPECT_EQ(c.firstNumber, (NumberBounds{100, 999}));
  EXPECT_EQ(c.secondNumber, (NumberBounds{1, 9}));
  EXPECT_EQ(c.answer, (NumberBounds{0, 0}));
  for (const char* refused : {"100", "9-1", "-1-5", "0-10000", "a-9", "1-", "1-2-3", "１-２"}) {
    SCOPED_TRACE(refused);
    const ParsedMakeOptions bad = Parse({"--answer", refused, "-o", "a.pdf"});
    EXPECT_FALSE(bad.options);
    EXPECT_NE(bad.error.find("--answer takes N-M"), std::string::npos) << bad.error;
  }
  // With --code, a per-number range is refused. Only the error text is checked here.
  const ParsedMakeOptions withCode =
      Parse({"--code", "k7am-4xrt-2pwh-9c", "--first", "1-9", "-o", "a.pdf"});
  EXPECT_NE(withCode.error.find("leave out --first"), std::string::npos) << withCode.error;
}

TEST(MakeOptionsFlags, TurnOffTheChoicesAndSetTheSeed) {
  // With no flags all three SetChoices are true and no seed is marked as given.
  const ParsedMakeOptions plain = Parse({"-o", "a.pdf"});
  ASSERT_TRUE(plain.options) << plain.error;
  EXPECT_EQ(plain.options->request.choices, (SetChoices{true, true, true}));
  EXPECT_FALSE(plain.options->request.allowRepeats);
  EXPECT_FALSE(plain.options->seedGiven);

  // --allow-trivial clears only the third choice. --seed 124162 is accepted, and the refused table
  // shows that 124163 is not, so it is the top of the range.
  const ParsedMakeOptions allowing =
      Parse({"--allow-repeats", "--allow-trivial", "--seed", "124162", "-o", "a.pdf"});
  ASSERT_TRUE(allowing.options) << allowing.error;
  EXPECT_EQ(allowing.options->request.choices, (SetChoices{true, true, false}));
  EXPECT_TRUE(allowing.options->request.allowRepeats);
  EXPECT_TRUE(allowing.options->seedGiven);
  EXPECT_EQ(allowing.options->request.seed, 124162u);
}

struct BadOptionsCase {
  const char* name;
  std::vector<std::string_view> arguments;
  const char* errorHolds;
};

// Each row must fail to parse and name the option and the reason.
TEST(MakeOptionsRefused, SayWhichOptionAndWhy) {
  // The rows also fix several rules. Without --json, a PDF run needs -o. Values are echoed with
  // control and non-UTF-8 bytes shown as \x escapes. Title length counts characters, so 31 is
  // refused. A title may hold no C0 or C1 control character, and no U+202E. --code excludes every
  // setting and the seed.
  const BadOptionsCase cases[] = {
      BadOptionsCase{"robustness_unknown_option", {"--colour", "red"}, "unknown option '--colour'"},
      BadOptionsCase{"robustness_stray_argument", {"names.txt"}, "unexpected argument"},
      BadOptionsCase{
          "robustness_value_missing", {"-o", "a.pdf", "--sheets"}, "--sheets needs a value"},
      BadOptionsCase{"robustness_empty_output", {"-o", ""}, "-o needs a value"},
      BadOptionsCase{"robustness_no_output_for_a_pdf", {"--sheets", "3"}, "-o FILE.pdf"},
      BadOptionsCase{
          "robustness_option_twice", {"--op", "add", "--op", "sub"}, "--op is given twice"},
      BadOptionsCase{"robustness_unknown_kind",
                     {"--kind", "vertical"},
                     "--kind is one of normal, column, not 'vertical'"},
      BadOptionsCase{"robustness_old_name_of_mixed",
                     {"--op", "addsub"},
                     "--op is one of add, sub, mixed, mul, div"},
      BadOptionsCase{"robustness_no_such_digit_pair",
                     {"--digits", "1-1"},
                     "--digits is one of 1-2, 2-1, 2-2, 2-3, 3-2, 3-3, 3-4, 4-3, 4-4"},
      BadOptionsCase{
          "robustness_carry_word", {"--carry", "yes"}, "--carry is one of mixed, none, some"},
      BadOptionsCase{
          "robustness_thirteen_problems", {"--problems", "13"}, "--problems is 15 or 12"},
      BadOptionsCase{"robustness_no_sheets",
                     {"--sheets", "0"},
                     "--sheets takes a whole number from 1 to 1000, not '0'"},
      BadOptionsCase{"robustness_too_many_sheets", {"--sheets", "1001"}, "from 1 to 1000"},
      BadOptionsCase{"robustness_sheets_not_a_number", {"--sheets", "40x"}, "not '40x'"},
      BadOptionsCase{"robustness_seed_beyond_the_codes",
                     {"--seed", "124163"},
                     "--seed takes a whole number from 0 to 124162"},
      BadOptionsCase{"robustness_negative_minimum",
                     {"--min", "-1", "--max", "9"},
                     "--min takes a whole number from 0 to 9999"},
      BadOptionsCase{"robustness_maximum_beyond_four_digits",
                     {"--min", "1", "--max", "10000"},
                     "--max takes a whole number from 0 to 9999"},
      BadOptionsCase{"robustness_minimum_above_maximum",
                     {"--min", "50", "--max", "9"},
                     "--min 50 is above --max 9"},
      BadOptionsCase{
          "robustness_minimum_alone", {"--min", "5", "-o", "a.pdf"}, "--min and --max go together"},
      BadOptionsCase{"robustness_digits_and_a_range",
                     {"--digits", "2-2", "--min", "1", "--max", "5"},
                     "--digits and --min/--max do not go together"},
      BadOptionsCase{"robustness_sheets_and_names",
                     {"--sheets", "3", "--names", "a.txt"},
                     "--sheets and --names do not go together"},
      BadOptionsCase{"robustness_remainder_word",
                     {"--op", "div", "--remainder", "yes"},
                     "--remainder is one of none, some, mixed, not 'yes'"},
      BadOptionsCase{"robustness_remainder_for_addition",
                     {"--remainder", "some", "-o", "a.pdf"},
                     "--remainder is for div"},
      BadOptionsCase{"robustness_check_line_for_multiplication",
                     {"--op", "mul", "--check-line", "-o", "a.pdf"},
                     "--check-line is for div"},
      BadOptionsCase{"robustness_remainder_beside_a_code",
                     {"--code", "k7am-4xrt-2pwh-9c", "--remainder", "some", "-o", "a.pdf"},
                     "leave out --remainder"},
      BadOptionsCase{"robustness_unknown_type",
                     {"--type", "carry-ones,carry-hundreds", "-o", "a.pdf"},
                     "--type takes carry-ones, carry-tens, carry-chain, borrow-zero, "
                     "quotient-zero, multiplier-zero, not 'carry-hundreds'"},
      BadOptionsCase{"robustness_empty_type", {"--type", "carry-ones,", "-o", "a.pdf"}, "not ''"},
      BadOptionsCase{"robustness_type_of_another_operation",
                     {"--op", "mul", "--type", "carry-ones", "-o", "a.pdf"},
                     "the problem type carry-ones is for add and mixed"},
      BadOptionsCase{"robustness_quotient_type_for_multiplication",
                     {"--op", "mul", "--type", "multiplier-zero,quotient-zero", "-o", "a.pdf"},
                     "the problem type quotient-zero is for div"},
      BadOptionsCase{"robustness_type_beside_a_code",
                     {"--code", "k7am-4xrt-2pwh-9c", "--type", "carry-ones", "-o", "a.pdf"},
                     "leave out --type"},
      BadOptionsCase{"robustness_carry_for_multiplication",
                     {"--op", "mul", "--carry", "none"},
                     "--carry is for add, sub and mixed"},
      BadOptionsCase{"robustness_mixed_on_a_column_sheet",
                     {"--kind", "column", "--op", "mixed"},
                     "--op mixed is for normal sheets"},
      BadOptionsCase{"robustness_twelve_on_a_column_sheet",
                     {"--kind", "column", "--problems", "12"},
                     "--problems 12 is for normal"},
      BadOptionsCase{"robustness_shorter_number_first_for_subtraction",
                     {"--op", "sub", "--digits", "2-3"},
                     "--digits 2-3 puts the shorter"},
      BadOptionsCase{"robustness_four_digit_divisor_in_columns",
                     {"--kind", "column", "--op", "div", "--digits", "4-4"},
                     "--digits 4-4 is not for column division"},
      BadOptionsCase{
          "robustness_code_with_settings", {"--code", "K7AM", "--op", "sub"}, "leave out --op"},
      BadOptionsCase{
          "robustness_code_with_a_seed", {"--code", "K7AM", "--seed", "3"}, "leave out --seed"},
      BadOptionsCase{"robustness_control_characters_shown_safely",
                     {"--kind", "a\x1b[2Jb"},
                     "not 'a\\x1b[2Jb'"},
      BadOptionsCase{
          "robustness_a_byte_that_is_no_utf8_shown_safely", {"--\x9b"}, "unknown option '--\\x9b'"},
      BadOptionsCase{"robustness_title_longer_than_its_line",
                     {"--title", "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほま"},
                     "--title has 31 characters; a title has at most 30"},
      BadOptionsCase{"robustness_title_with_an_escape",
                     {"--title", "たし算\x1b[31m"},
                     "--title holds the control character U+001B"},
      BadOptionsCase{"robustness_title_with_a_c1_control",
                     {"--title",
                      "a\xC2\x85"
                      "b"},
                     "--title holds the control character U+0085"},
      BadOptionsCase{"robustness_title_that_turns_the_line_around",
                     {"--title", "abc\xE2\x80\xAE"},
                     "--title holds the control character U+202E"}};
  for (const BadOptionsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedMakeOptions parsed = Parse(c.arguments);
    EXPECT_FALSE(parsed.options);
    // Only a phrase is required, so wording around it can change without breaking a row.
    EXPECT_NE(parsed.error.find(c.errorHolds), std::string::npos) << parsed.error;
  }
}

TEST(MakeOptionsHelp, ListsEveryOptionAndAnExample) {
  // --help and -h parse into options with help set, not into an error.
  const ParsedMakeOptions parsed = Parse({"--help"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_TRUE(parsed.options->help);
  EXPECT_TRUE(Parse({"-h"}).options->help);
  // The usage must hold each option's spelling, the exit-status section, the note on what -o may
  // name, the title limit and an example run.
  const std::string_view usage = MakeUsage();
  for (std::string_view option : {"--kind normal|column",
                                  "--op add|sub|mixed|mul|div",
                                  "--digits",
                                  "--min N --max N",
                                  "--carry mixed|none|some",
                                  "--problems 15|12",
                                  "--title",
                                  "--sheets N",
                                  "--names FILE",
                                  "--allow-repeats",
                                  "--allow-trivial",
                                  "--seed N",
                                  "--code CODE",
                                  "--paper a4|b5",
                                  "--answers after|each|none",
                                  "-o FILE",
                                  "--json",
                                  "Exit status",
                                  "-o may name",
                                  "at most 30 characters",
                                  "Example",
                                  "tavimo-cli make --op add"}) {
    EXPECT_NE(usage.find(option), std::string_view::npos) << option;
  }
}

}  // namespace
}  // namespace tavimo

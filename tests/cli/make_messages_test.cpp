/*
 * Checks the exact words make prints for faults that lower layers return as values: request faults
 * from the set maker, and code and name-list faults from the class-set layer. Each test is a table
 * pairing one fault value with the full expected message. Every row runs under SCOPED_TRACE, so a
 * mismatch names its row.
 */
#include "cli/make_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace tavimo {
namespace {

// The faults the set maker returns as values, in make's words: one row per fault whose words
// carry numbers, and one without.
struct RequestWordsCase {
  const char* name;
  // Kind, a settings fault, then two numbers. In these rows the first number carries the sheet
  // count for SheetCount and the second carries the seed for Seed.
  RequestFault fault;
  std::string words;
};

using Settings = SettingsFault::Kind;

TEST(MakeRequestWords, SayTheFaultWithItsNumbers) {
  // The seed row passes kSeedCount itself, one past the largest seed, so the message must show the
  // range 0 to kSeedCount - 1 and the refused value.
  const RequestWordsCase cases[] = {
      RequestWordsCase{"robustness_minimum_above_maximum",
                       {RequestFault::Kind::Settings, {Settings::MinimumAboveMaximum, 10, 9}, 0, 0},
                       "the minimum 10 is above the maximum 9"},
      RequestWordsCase{"robustness_shorter_number_first",
                       {RequestFault::Kind::Settings, {Settings::ShorterNumberFirst, 4, 0}, 0, 0},
                       "digit pair 4 puts the shorter number first, which subtraction and "
                       "division do not take"},
      RequestWordsCase{"robustness_carry_rule_4",
                       {RequestFault::Kind::Settings, {Settings::CarryRuleUnknown, 4, 0}, 0, 0},
                       "the carry rule is 1 (混ぜる), 2 (無し) or 3 (有り), not 4"},
      RequestWordsCase{"robustness_column_divisor",
                       {RequestFault::Kind::Settings, {Settings::ColumnDivisorTooLong, 9, 0}, 0, 0},
                       "column division has no four-digit divisor (4桁÷4桁)"},
      RequestWordsCase{"robustness_no_sheet",
                       {RequestFault::Kind::SheetCount, {}, -1, 0},
                       "a set has 1 to 1000 sheets, not -1"},
      RequestWordsCase{"robustness_seed",
                       {RequestFault::Kind::Seed, {}, 0, kSeedCount},
                       "the seed runs from 0 to " + std::to_string(kSeedCount - 1) + ", not " +
                           std::to_string(kSeedCount)}};
  for (const RequestWordsCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RequestFaultMessage(c.fault), c.words);
  }
}

// A code and a list of names that give nothing, in make's words: the faults the class-set layer
// returns, with the character, the count or the line they carry.
struct CodeWordsCase {
  const char* name;
  CodeFault::Kind kind;
  // Read only by the UnusedCharacter row; the other rows pass an empty string.
  const char* character;
  // Read only by the WrongLength row, where 4 is the count of symbols typed.
  std::size_t symbols;
  const char* words;
};

TEST(MakeCodeWords, SayWhyTheCodeIsNone) {
  const CodeWordsCase cases[] = {
      CodeWordsCase{"robustness_unused_character", CodeFault::Kind::UnusedCharacter, "O", 0,
                    "--code 'K7OM': no code has the character 'O'; type the code as printed in "
                    "the sheet's corner"},
      CodeWordsCase{"robustness_wrong_length", CodeFault::Kind::WrongLength, "", 4,
                    "--code 'K7OM': a code has 14, 16, 23, 29 or 35 letters and digits, not 4"},
      CodeWordsCase{"robustness_does_not_check", CodeFault::Kind::DoesNotCheck, "", 0,
                    "--code 'K7OM': the code does not check: a symbol is mistyped, or two are "
                    "swapped"},
      CodeWordsCase{"robustness_names_no_sheet", CodeFault::Kind::NamesNoSheet, "", 0,
                    "--code 'K7OM': no set has a sheet of this code"}};
  for (const CodeWordsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CodeFault fault{c.kind, c.character, c.symbols};
    // Every message begins with the code quoted as typed, whatever the fault.
    EXPECT_EQ(CodeMessage("K7OM", fault), c.words);
  }
}

struct NameListWordsCase {
  const char* name;
  NameListFault fault;
  // Line number given to the message. The TooManyNames and NoNames words carry no line, even
  // though 1001 and 0 are passed.
  int line;
  std::string words;
};

TEST(MakeNameListWords, SayWhyAndOnWhichLine) {
  const NameListWordsCase cases[] = {
      NameListWordsCase{"robustness_not_utf8", NameListFault::NotUtf8, 2,
                        "--names '3-1.csv': line 2: the list is not UTF-8 text; save it as "
                        "UTF-8 (from a spreadsheet, as \"CSV UTF-8\")"},
      NameListWordsCase{"robustness_unclosed_quote", NameListFault::UnclosedQuote, 3,
                        "--names '3-1.csv': line 3: a quote opens a name and never closes"},
      NameListWordsCase{"robustness_name_too_long", NameListFault::NameTooLong, 1,
                        "--names '3-1.csv': line 1: a name of more than 50 characters; is this "
                        "the right column or file?"},
      NameListWordsCase{"robustness_control_character", NameListFault::ControlCharacter, 4,
                        "--names '3-1.csv': line 4: a name holds a control character, which no "
                        "printed name has"},
      NameListWordsCase{"robustness_too_many_names", NameListFault::TooManyNames, 1001,
                        "--names '3-1.csv': the list holds more than 1000 names, the most "
                        "sheets a set has"},
      NameListWordsCase{"robustness_no_names", NameListFault::NoNames, 0,
                        "--names '3-1.csv': the list holds no names"}};
  for (const NameListWordsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The file name is quoted after --names in each message, ahead of the line and the reason.
    EXPECT_EQ(NameListMessage("3-1.csv", c.fault, c.line), c.words);
  }
}

}  // namespace
}  // namespace tavimo

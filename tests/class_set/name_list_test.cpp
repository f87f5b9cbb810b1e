/*
 * Tests ReadNameList, which turns the bytes of a class list file into pupils' names, and
 * NameListFormatOf, which picks CSV or plain text from the file name. A good list must come back
 * in file order with blank rows and a leading heading dropped, spaces trimmed and, for CSV, only
 * the first column kept. A bad list must give no names at all, a NameListFault and the line where
 * it was found. Name lengths are counted in characters rather than UTF-16 units, and a list may
 * hold at most 1000 names.
 */
#include "class_set/name_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {
namespace {

// Builds long inputs by concatenation; a count of zero or less gives an empty string.
std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// One good list: its format, its raw bytes, and the names expected back as UTF-16.
struct NamesCase {
  const char* name;
  NameListFormat format;
  std::string bytes;
  std::vector<std::u16string> names;
};

TEST(ClassSetNameList, GivesTheNamesInOrder) {
  // The rows set the rules: LF and CRLF both end a line and the last line end may be missing;
  // ASCII and full-width spaces are trimmed at both ends but kept inside a name; text keeps commas
  // while CSV splits on them and turns doubled quotes into one; a line break inside a later quoted
  // column does not end the row. A heading word is dropped only as the first non-blank line and
  // only when it is the whole name, so 名前 below a name and 名前川 are kept.
  const NamesCase cases[] = {
      NamesCase{"nominal_text_with_lf",
                NameListFormat::Text,
                "青木\n石井\n上田\n",
                {u"青木", u"石井", u"上田"}},
      NamesCase{"nominal_text_with_bom_crlf_and_no_last_line_end",
                NameListFormat::Text,
                "\xEF\xBB\xBF青木\r\n石井\r\n上田",
                {u"青木", u"石井", u"上田"}},
      NamesCase{"nominal_text_skips_blank_lines_and_trims_both_kinds_of_space",
                NameListFormat::Text,
                "\n  青木　さくら　\n\t\n\xE3\x80\x80\r\n 石井 \n\n",
                {u"青木　さくら", u"石井"}},
      NamesCase{
          "nominal_text_keeps_commas", NameListFormat::Text, "Smith, Anna\n", {u"Smith, Anna"}},
      NamesCase{"nominal_csv_takes_the_first_column",
                NameListFormat::Csv,
                "青木,1組,12\r\n石井,1組,13\r\n",
                {u"青木", u"石井"}},
      NamesCase{"nominal_csv_with_quotes_commas_and_doubled_quotes",
                NameListFormat::Csv,
                "\"Smith, Anna\",3\n\"O\"\"Brien\"\n\"上田\"\r\n",
                {u"Smith, Anna", u"O\"Brien", u"上田"}},
      NamesCase{"nominal_csv_line_ends_in_a_later_quoted_column",
                NameListFormat::Csv,
                "青木,\"memo\nover two lines\"\n石井,x\n",
                {u"青木", u"石井"}},
      NamesCase{"nominal_csv_skips_rows_without_a_name",
                NameListFormat::Csv,
                "青木,1\n,2\n  ,3\n\n石井,4\n",
                {u"青木", u"石井"}},
      NamesCase{"edge_a_name_outside_the_basic_plane", NameListFormat::Text, "𠮷田\n", {u"𠮷田"}},
      NamesCase{"nominal_csv_heading_row_left_out",
                NameListFormat::Csv,
                "氏名,組\r\n青木,1組\r\n石井,1組\r\n",
                {u"青木", u"石井"}},
      NamesCase{"nominal_text_heading_after_blank_lines_left_out",
                NameListFormat::Text,
                "\n　なまえ　\n青木\n",
                {u"青木"}},
      NamesCase{"nominal_english_heading_in_any_case",
                NameListFormat::Csv,
                "\"NAME\",no\nAoki,1\n",
                {u"Aoki"}},
      NamesCase{"nominal_full_width_heading_with_a_colon",
                NameListFormat::Text,
                "\xEF\xBB\xBFＮａｍｅ：\n青木\n",
                {u"青木"}},
      NamesCase{"edge_a_heading_word_below_the_first_name_is_kept",
                NameListFormat::Text,
                "青木\n名前\n",
                {u"青木", u"名前"}},
      NamesCase{"edge_a_name_that_starts_like_a_heading",
                NameListFormat::Text,
                "名前川\n青木\n",
                {u"名前川", u"青木"}},
      // Fifty characters as a person counts them, each two UTF-16 units.
      NamesCase{"edge_longest_name_counted_in_characters",
                NameListFormat::Text,
                Repeated("𠮷", 50),
                {FromUtf8(Repeated("𠮷", 50))}}};
  // A good list must also report NameListFault::None, so returning names together with a fault
  // fails here.
  for (const NamesCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NameList list = ReadNameList(c.bytes, c.format);
    EXPECT_EQ(list.fault, NameListFault::None);
    EXPECT_EQ(list.names, c.names);
  }
}

struct BadListCase {
  const char* name;
  NameListFormat format;
  std::string bytes;
  NameListFault fault;
  int line;  // where the fault is; 0 for the whole list
};

// Writes count distinct ASCII names "pupil 0", "pupil 1" and so on, one per line, each well inside
// the length limit.
std::string ManyNames(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "pupil " + std::to_string(i) + "\n";
  return text;
}

TEST(ClassSetBadNameList, SaysWhyAndGivesNoNames) {
  // Decoding fails on the first line whose bytes are not valid UTF-8; a quoted first column that
  // closes on a later line gives NameOverLines while one that never closes gives UnclosedQuote.
  // Tabs, NUL, C1 and direction controls inside a name are refused, although a line holding only a
  // tab counts as blank. 50 characters pass and 51 fail, so the length limit sits at 50.
  const BadListCase cases[] = {
      // 青木 in Shift_JIS, as older spreadsheets save it.
      BadListCase{"robustness_shift_jis", NameListFormat::Csv, "abc\n\x90\xC2\x96\xD8\n",
                  NameListFault::NotUtf8, 2},
      BadListCase{"robustness_utf16", NameListFormat::Text, std::string("\xFF\xFEx\0", 4),
                  NameListFault::NotUtf8, 1},
      BadListCase{"robustness_overlong_utf8", NameListFormat::Text, "\xC0\xAF\n",
                  NameListFault::NotUtf8, 1},
      BadListCase{"robustness_unclosed_quote", NameListFormat::Csv, "青木\n\"石井\n上田\n",
                  NameListFault::UnclosedQuote, 2},
      BadListCase{"robustness_name_over_two_lines", NameListFormat::Csv, "青木\n\"石井\nはると\"\n",
                  NameListFault::NameOverLines, 2},
      BadListCase{"robustness_nothing_but_blank_lines", NameListFormat::Text, "\r\n \n\n",
                  NameListFault::NoNames, 0},
      BadListCase{"robustness_nothing_but_a_heading", NameListFormat::Csv, "名前,組\n",
                  NameListFault::NoNames, 0},
      BadListCase{"robustness_a_whole_paragraph", NameListFormat::Text,
                  "青木\n" + std::string(60, 'x') + "\n", NameListFault::NameTooLong, 2},
      BadListCase{"robustness_a_name_one_character_too_long", NameListFormat::Text,
                  Repeated("𠮷", 51), NameListFault::NameTooLong, 1},
      BadListCase{"robustness_an_escape_sequence_in_a_name", NameListFormat::Text,
                  "青木\n石井\x1b[2J\n", NameListFault::ControlCharacter, 2},
      BadListCase{"robustness_a_nul_in_a_name", NameListFormat::Csv,
                  "青木\n\"石" + std::string(1, '\0') + "井\"\n", NameListFault::ControlCharacter,
                  2},
      BadListCase{"robustness_a_tab_inside_a_name", NameListFormat::Text, "青\t木\n",
                  NameListFault::ControlCharacter, 1},
      BadListCase{"robustness_a_c1_control_in_a_name", NameListFormat::Text,
                  "a\xC2\x9B"
                  "1m\n",
                  NameListFault::ControlCharacter, 1},
      BadListCase{"robustness_a_name_that_turns_the_line_around", NameListFormat::Text,
                  "x\ny\xE2\x81\xA7z\n", NameListFault::ControlCharacter, 2},
      BadListCase{"robustness_more_names_than_sheets", NameListFormat::Text, ManyNames(1001),
                  NameListFault::TooManyNames, 1001}};
  for (const BadListCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NameList list = ReadNameList(c.bytes, c.format);
    // On any fault the names must be empty, so a caller never works with part of a list.
    EXPECT_TRUE(list.names.empty());
    EXPECT_EQ(list.fault, c.fault);
    EXPECT_EQ(list.line, c.line);
  }
}

// The extension match ignores letter case, and a bare "csv" with no dot before it is read as text.
TEST(ClassSetNameListFormat, IsCsvForCsvFilesOnly) {
  EXPECT_EQ(NameListFormatOf("3年1組.CSV"), NameListFormat::Csv);
  EXPECT_EQ(NameListFormatOf("names.csv"), NameListFormat::Csv);
  EXPECT_EQ(NameListFormatOf("names.txt"), NameListFormat::Text);
  EXPECT_EQ(NameListFormatOf("csv"), NameListFormat::Text);
}

TEST(ClassSetNameList, TakesAsManyNamesAsTheLargestSet) {
  // 1000 names pass here while 1001 are refused above, so the limit sits exactly at 1000.
  EXPECT_EQ(ReadNameList(ManyNames(1000), NameListFormat::Text).names.size(), 1000u);
}

}  // namespace
}  // namespace tavimo

/*
 * Runs the make command the way the command line would. Each test parses arguments with
 * ParseMakeOptions, then calls RunMake with a SetFiles double and string streams standing in for
 * standard output and error. RecordedFiles keeps every write or returns a preset result,
 * ThrowingFiles throws from both writes, and EmWidths gives a fixed-width measure so a recorded
 * document's pages can be counted. The checks cover the exit status, which stream got text, and
 * substrings of the JSON, which is searched as plain text rather than parsed. The MakeNames
 * fixture gives each of its tests a temporary folder for name-list files and deletes it
 * afterwards.
 */
#include "cli/make_command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/sheet_text.h"

namespace tavimo {
namespace {

// Keeps what make would write, or fails as a full disk would.
class RecordedFiles final : public SetFiles {
 public:
  // When a result is preset it is returned before anything is recorded, so a failing run leaves
  // every vector empty. Otherwise the document, paper and path are appended in step and an empty
  // SetFileWrite is returned, which the kMade cases show RunMake reads as success.
  SetFileWrite WritePdf(const PrintDocument& document, PaperSize paper,
                        const std::string& path) override {
    if (fail) return *fail;
    documents.push_back(document);
    papers.push_back(paper);
    paths.push_back(path);
    return {};
  }
  // Works like WritePdf, but the text goes to texts while the path goes to the same paths vector,
  // so paths lists every write in call order whatever its kind.
  SetFileWrite WriteText(const std::string& text, const std::string& path) override {
    if (fail) return *fail;
    texts.push_back(text);
    paths.push_back(path);
    return {};
  }

  // When set, both writes return it unchanged. The tests use it for Failed with an errno and for
  // NotAFile with a path kind.
  std::optional<SetFileWrite> fail;
  std::vector<PrintDocument> documents;
  std::vector<PaperSize> papers;
  std::vector<std::string> texts;
  std::vector<std::string> paths;
};

// Counts one em per UTF-16 unit at the requested size and ignores the second argument. For
// example, u"ひき算" at 10 points is 3 × 10 = 30, so layout depends only on string lengths and no
// font is needed.
class EmWidths final : public TextWidths {
 public:
  double Width(std::u16string_view text, std::u16string_view, double points) override {
    return static_cast<double>(text.size()) * points;
  }
};

// Exit status of one run, plus everything it wrote to standard output and to standard error.
struct Made {
  int status = 0;
  std::string out;
  std::string err;
};

// Parsing must succeed for every case that reaches this helper. If it does not, the failure is
// recorded and kBadOptions comes back with the parse error as err, so the caller's status check
// still reports a mismatch instead of dereferencing an empty optional.
Made MakeRecorded(const std::vector<std::string_view>& arguments, RecordedFiles& files) {
  const ParsedMakeOptions parsed = ParseMakeOptions(arguments);
  EXPECT_TRUE(parsed.options) << parsed.error;
  if (!parsed.options) return {kBadOptions, "", parsed.error};
  std::ostringstream out, err;
  const int status = RunMake(*parsed.options, files, out, err);
  return {status, out.str(), err.str()};
}

// Uses a recorder that is thrown away, for tests that only look at status and streams. With --json
// and no -o, the set arrives in out, as MakeJson relies on.
Made MakeWith(const std::vector<std::string_view>& arguments) {
  RecordedFiles files;
  return MakeRecorded(arguments, files);
}

// Counts overlapping matches too, because each search restarts one position past the previous hit:
// Count("aaa", "aa") is 2.
std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Pools counted by hand: the products of two numbers from 2 to 6 are the 5 · 6 / 2 = 15 pairs
// a ≤ b, exactly one sheet of 15 without a repeat; addition without carries from 5 to 9 has none
// (5 + 5 already carries).
struct PoolCase {
  const char* name;
  std::vector<std::string_view> arguments;
  // Exit status the row expects from RunMake.
  int status;
  // Substrings that must all appear in err, in any order.
  std::vector<const char*> errHolds;
};

TEST(MakePool, MakesTheSetOrSaysHowManyProblemsThereAre) {
  // The 1-to-6 row reports the same 15 as 2 to 6, so without --allow-trivial the products with 1
  // are not counted, and 2 sheets × 15 still needs 30. With 0 to 6 and --allow-trivial, a
  // 12-problem sheet fits. A single pair 2 × 2 is "1 different problem" against 15 needed, and
  // 1000 sheets of 15 need 15000.
  const PoolCase cases[] = {
      PoolCase{"nominal_a_pool_of_exactly_one_sheet",
               {"--op", "mul", "--min", "2", "--max", "6", "--seed", "7", "--json"},
               kMade,
               {}},
      PoolCase{"robustness_one_sheet_too_many",
               {"--op", "mul", "--min", "2", "--max", "6", "--sheets", "2", "-o", "a.pdf"},
               kTooFewProblems,
               {"allow 15 different problems", "needs 30", "--allow-repeats"}},
      PoolCase{"robustness_trivial_ones_count_only_when_allowed",
               {"--op", "mul", "--min", "1", "--max", "6", "--sheets", "2", "-o", "a.pdf"},
               kTooFewProblems,
               {"allow 15 different problems", "needs 30"}},
      PoolCase{"nominal_trivial_ones_count_when_allowed",
               {"--op", "mul", "--min", "0", "--max", "6", "--sheets", "1", "--allow-trivial",
                "--problems", "12", "--json"},
               kMade,
               {}},
      PoolCase{
          "nominal_repeats_allowed_where_the_pool_runs_out",
          {"--op", "mul", "--min", "2", "--max", "6", "--sheets", "2", "--allow-repeats", "--json"},
          kMade,
          {}},
      PoolCase{"robustness_one_problem_is_said_in_the_singular",
               {"--op", "mul", "--min", "2", "--max", "2", "--json"},
               kTooFewProblems,
               {"allow 1 different problem,", "needs 15"}},
      PoolCase{"robustness_no_problem_fits_for_the_carry_rule",
               {"--op", "add", "--carry", "none", "--min", "5", "--max", "9", "-o", "a.pdf"},
               kTooFewProblems,
               {"no problem fits these settings", "change --carry"}},
      PoolCase{"robustness_no_problem_fits_for_the_trivial_rule",
               {"--op", "mul", "--min", "0", "--max", "1", "-o", "a.pdf"},
               kTooFewProblems,
               {"no problem fits these settings", "trivial", "--allow-trivial"}},
      PoolCase{"robustness_no_problem_fits_for_the_column_divisor",
               {"--kind", "column", "--op", "div", "--min", "1000", "--max", "1200", "-o", "a.pdf"},
               kTooFewProblems,
               {"no problem fits these settings", "at most three digits"}},
      PoolCase{
          "robustness_no_problem_fits_for_the_problem_types",
          {"--op", "mul", "--min", "1", "--max", "9", "--type", "multiplier-zero", "-o", "a.pdf"},
          kTooFewProblems,
          {"no problem fits these settings", "change --type"}},
      PoolCase{"robustness_no_problem_fits_for_the_remainder_rule",
               {"--op", "div", "--min", "5", "--max", "5", "--remainder", "some", "-o", "a.pdf"},
               kTooFewProblems,
               {"no problem fits these settings", "change --remainder"}},
      PoolCase{"robustness_too_few_typed_problems_give_both_numbers",
               {"--op", "add", "--min", "0", "--max", "99", "--type", "carry-tens", "--sheets",
                "1000", "-o", "a.pdf"},
               kTooFewProblems,
               {"different problems", "needs 15000"}},
      PoolCase{"robustness_no_problem_fits_a_division_range_and_no_carry_is_suggested",
               {"--op", "div", "--min", "0", "--max", "0", "--allow-trivial", "-o", "a.pdf"},
               kTooFewProblems,
               {"no problem fits these settings", "widen the numbers"}}};
  for (const PoolCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Made made = MakeWith(c.arguments);
    EXPECT_EQ(made.status, c.status) << made.err;
    for (const char* part : c.errHolds) {
      EXPECT_NE(made.err.find(part), std::string::npos) << made.err;
    }
    // A made set must leave err empty, and a refused one must leave out empty, so either stream
    // can be read on its own.
    if (made.status == kMade) {
      EXPECT_EQ(made.err, "");
    } else {
      EXPECT_EQ(made.out, "");
    }
  }
}

TEST(MakeJson, WritesEverySheetWithItsCodeNameAndProblems) {
  // Seed 7 fixes the set. The 15 products of 2 to 6 fill the default 15-problem sheet exactly, so
  // there is one "op" entry per problem.
  const Made made = MakeWith({"--op", "mul", "--min", "2", "--max", "6", "--seed", "7", "--json"});
  ASSERT_EQ(made.status, kMade) << made.err;
  // The text opens with the sheets array and its first sheet's code, and ends with a closing brace
  // and a newline.
  EXPECT_TRUE(made.out.starts_with("{\"sheets\":[{\"code\":\"")) << made.out;
  EXPECT_EQ(Count(made.out, "\"op\":\"mul\""), 15u);
  EXPECT_TRUE(made.out.ends_with("}\n"));
  // The fifteen products of 2 to 6, each once: 6 × 6 = 36 among them.
  EXPECT_EQ(Count(made.out, "\"answer\":36"), 1u);
}

TEST(MakePdf, HandsTheWholeSetToTheFileOnThePaperAsked) {
  RecordedFiles files;
  // Four subtraction sheets with answers after each sheet. The summary line reports 8 pages, one
  // sheet page and one answer page per sheet: 4 + 4.
  const Made made =
      MakeRecorded({"--op", "sub", "--digits", "3-2", "--sheets", "4", "--seed", "3", "--title",
                    "ひき算", "--paper", "b5", "--answers", "each", "-o", "out/ひき算.pdf"},
                   files);
  ASSERT_EQ(made.status, kMade) << made.err;
  EXPECT_EQ(made.out, "out/ひき算.pdf: 4 sheets, 8 pages\n");
  ASSERT_EQ(files.documents.size(), 1u);
  EXPECT_EQ(files.papers.front(), PaperSize::B5);
  EXPECT_EQ(files.paths.front(), "out/ひき算.pdf");
  EXPECT_EQ(files.documents.front().title, u"ひき算");
  EmWidths widths;
  // Lays out the recorded document with the fixed-width measure. The page count must match the 8
  // that make printed.
  EXPECT_EQ(files.documents.front().layOut({515.9, 728.5, 0, 0, 0, 0}, widths).size(), 8u);
}

TEST(MakeFiles, AFileThatCannotBeWrittenEndsWithStatusOneAndTheReason) {
  RecordedFiles files;
  // ENOSPC is the standard errno for no space left on the device, and make words it as "the disk
  // is full". The same failing recorder serves a PDF write and a JSON file write, and both must
  // end in kNotWritten with nothing on out.
  files.fail = SetFileWrite{SetFileWrite::Outcome::Failed, ENOSPC};
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"-o", "/full/a.pdf"},
        std::vector<std::string_view>{"--json", "-o", "/full/a.json"}}) {
    const Made made = MakeRecorded(arguments, files);
    EXPECT_EQ(made.status, kNotWritten);
    // This prefix is shared by a.pdf and a.json, so one check covers both rows.
    EXPECT_NE(made.err.find("cannot write '/full/a."), std::string::npos) << made.err;
    EXPECT_NE(made.err.find("': the disk is full\n"), std::string::npos) << made.err;
    EXPECT_EQ(made.out, "");
  }
}

TEST(MakeFiles, ANameThatTurnedIntoSomethingElseIsLeftAsItIs) {
  RecordedFiles files;
  // The recorder answers that the path is a FIFO. The status is kBadOptions rather than
  // kNotWritten, and the message names the kind of path.
  files.fail = SetFileWrite{SetFileWrite::Outcome::NotAFile, 0, PathKind::Fifo};
  const Made made = MakeRecorded({"-o", "a.pdf"}, files);
  EXPECT_EQ(made.status, kBadOptions);
  EXPECT_EQ(made.err,
            "tavimo-cli make: -o 'a.pdf' is a FIFO (named pipe); make replaces only a file\n");
}

// Whatever escapes the layers below ends the command with one line and status 1.
class ThrowingFiles final : public SetFiles {
 public:
  SetFileWrite WritePdf(const PrintDocument&, PaperSize, const std::string&) override {
    // The message carries an escape byte, which must not reach err.
    throw std::runtime_error("the page\x1b[2J broke");
  }
  SetFileWrite WriteText(const std::string&, const std::string&) override {
    throw std::bad_alloc();
  }
};

// Both throwing writes must end in kNotWritten with exactly one line on err, no escape byte taken
// from the exception's text, the words "nothing was written", and nothing on out.
TEST(MakeFiles, NothingEscapesTheCommand) {
  ThrowingFiles files;
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"-o", "a.pdf"},
        std::vector<std::string_view>{"--json", "-o", "a.json"}}) {
    const ParsedMakeOptions parsed = ParseMakeOptions(arguments);
    ASSERT_TRUE(parsed.options) << parsed.error;
    std::ostringstream out, err;
    EXPECT_EQ(RunMake(*parsed.options, files, out, err), kNotWritten);
    EXPECT_EQ(Count(err.str(), "\n"), 1u) << err.str();
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("nothing was written"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

std::string CodeOfSheet(const std::string& json, int place) {
  std::size_t at = 0;
  // Skips place occurrences of the code key, counting from 1; 8 is the length of that key text.
  // The JSON must hold at least place sheets.
  for (int i = 0; i < place; ++i) at = json.find("\"code\":\"", at) + 8;
  // Reads from just after the key up to the next quote, which is the code's value.
  return json.substr(at, json.find('"', at) - at);
}

std::string ProblemsOfFirstSheet(const std::string& json) {
  // Takes the text from the first problems key up to, but not including, the first ']' after it.
  // That is the first sheet's problem array, provided no ']' appears inside a problem.
  const std::size_t from = json.find("\"problems\":");
  return json.substr(from, json.find(']', from) - from);
}

TEST(MakeCode, RemakesTheSheetOfItsCode) {
  // Makes 30 mixed sheets, takes the code of the last one, and asks make for that code alone. The
  // remade set's first sheet must have the same problems.
  const Made set =
      MakeWith({"--op", "mixed", "--digits", "2-2", "--sheets", "30", "--seed", "11", "--json"});
  ASSERT_EQ(set.status, kMade) << set.err;
  const std::string code = CodeOfSheet(set.out, 30);
  const Made remade = MakeWith({"--code", code, "--json"});
  ASSERT_EQ(remade.status, kMade) << remade.err;
  // Slicing the output from sheet 30's code onward makes ProblemsOfFirstSheet read that sheet's
  // problems.
  const std::size_t sheet30 = set.out.find("\"code\":\"" + code);
  EXPECT_EQ(ProblemsOfFirstSheet(remade.out), ProblemsOfFirstSheet(set.out.substr(sheet30)));

  // Replaces the code's last symbol with X and expects the code's check to reject it.
  const Made typo = MakeWith({"--code", code.substr(0, code.size() - 1) + "X", "--json"});
  EXPECT_EQ(typo.status, kBadOptions);
  EXPECT_NE(typo.err.find("does not check"), std::string::npos) << typo.err;
}

class MakeNames : public testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the run's random seed and the current test's name.
    folder_ =
        std::filesystem::temp_directory_path() /
        ("tavimo_make_names_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  // Removes the folder and everything written into it.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Writes the bytes in binary mode, so no newline translation happens, and returns the full path
  // for --names.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path folder_;
};

TEST_F(MakeNames, GiveOneSheetEachInTheirOrderWithoutTheHeading) {
  // The file has a heading row and CRLF line ends. Three names must give three sheets in file
  // order, and the heading text must never appear in the output.
  const std::string csv = Write("3年1組.csv", "氏名,出席番号\r\n青木,1\r\n石井,2\r\n上田,3\r\n");
  const Made made = MakeWith({"--names", csv, "--seed", "5", "--json"});
  ASSERT_EQ(made.status, kMade) << made.err;
  EXPECT_EQ(Count(made.out, "\"code\":"), 3u);
  const std::size_t aoki = made.out.find("\"name\":\"青木\"");
  const std::size_t ishii = made.out.find("\"name\":\"石井\"");
  const std::size_t ueda = made.out.find("\"name\":\"上田\"");
  EXPECT_LT(aoki, ishii);
  EXPECT_LT(ishii, ueda);
  // npos is the largest size_t, so the two EXPECT_LT checks would still pass if ueda were missing.
  // This check closes the chain and proves all three names were found.
  EXPECT_NE(ueda, std::string::npos);
  EXPECT_EQ(made.out.find("氏名"), std::string::npos);
}

TEST_F(MakeNames, ThatCannotBeReadAreABadOption) {
  // A missing file, a folder and bytes that are not UTF-8 are each refused as a bad option, with a
  // message that names the cause.
  const Made missing = MakeWith({"--names", (folder_ / "none.txt").string(), "--json"});
  EXPECT_EQ(missing.status, kBadOptions);
  EXPECT_NE(missing.err.find("none.txt' cannot be read: no such file"), std::string::npos)
      << missing.err;

  const Made folder = MakeWith({"--names", folder_.string(), "--json"});
  EXPECT_EQ(folder.status, kBadOptions);
  EXPECT_NE(folder.err.find("' is a folder, not a list of names"), std::string::npos) << folder.err;

  const Made shiftJis = MakeWith({"--names", Write("names.txt", "\x90\xC2\x96\xD8\n"), "--json"});
  EXPECT_EQ(shiftJis.status, kBadOptions);
  EXPECT_NE(shiftJis.err.find("line 1: the list is not UTF-8"), std::string::npos) << shiftJis.err;
}

}  // namespace
}  // namespace tavimo

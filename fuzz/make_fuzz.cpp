/*
 * Turns fuzzer bytes into a tavimo-cli make command line and a names file, runs the command with
 * its files kept in memory, and returns the first rule the run broke, or an empty string.
 * MakeInputFromBytes reads a layout flag first, then the names file, then up to 40 arguments, each
 * drawn from a table of options and values, a list of flags, or raw text. MakeAndCheck puts the
 * names file's path in place of each {names}, writes that file, and parses the arguments. It then
 * runs RunMake with KeptFiles and checks its status, its output and its reason text against what
 * make promises.
 */
#include "make_fuzz.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "class_set/set_document.h"
#include "cli/make_command.h"
#include "cli/make_options.h"
#include "fuzz_bytes.h"

namespace tavimo {

namespace {

using Bytes = FuzzBytes;

struct OptionValues {
  std::string_view option;
  std::vector<std::string_view> values;
};

// Each option with the values a user or a careless script gives it. --sheets stays at a few
// sheets: a thousand meet no rule that four do not, and take the fuzzer's second.
const std::vector<OptionValues>& Options() {
  // Built on first use and kept for the whole run.
  static const std::vector<OptionValues> options{
      {"--kind", {"normal", "column", "Column", ""}},
      {"--op", {"add", "sub", "mixed", "mul", "div", "addsub", "÷"}},
      {"--digits", {"1-2", "2-1", "2-2", "2-3", "3-2", "3-3", "3-4", "4-3", "4-4", "1-1", "2"}},
      {"--min", {"0", "1", "2", "9", "10", "99", "999", "1000", "9999", "10000", "-1", "x"}},
      {"--max", {"0", "1", "2", "9", "10", "99", "999", "1000", "9999", "10000", "-1", " 9"}},
      {"--carry", {"mixed", "none", "some", "yes"}},
      {"--problems", {"15", "12", "13", "0"}},
      {"--title", {"", "たし算", "宿　題", "（題）", "\t", "a\x1b[2Jb", "\xe2\x80\xae", "\xff"}},
      {"--sheets", {"1", "2", "3", "4", "0", "-1", "1001", "99999999999999999999", "２"}},
      {"--names", {"{names}", "{names}", "{names}", "/", "/dev/null", "", "missing.txt"}},
      {"--seed", {"0", "1", "7", "124162", "124163", "-1", "18446744073709551616"}},
      {"--code", {"K7AM-4XRT-2PWH-9C", "k7am4xrt2pwh9c", "", "0O1I", "ＡＢＣＤ", "-"}},
      {"--paper", {"a4", "b5", "A4", "letter"}},
      {"--answers", {"after", "each", "none", "before"}},
      {"-o", {"set.pdf", "set.json", "", "-", "dir/", "/dev/null"}},
  };
  return options;
}

constexpr std::array<std::string_view, 6> kFlags{
    "--allow-repeats", "--allow-trivial", "--json", "--help", "-h", "--"};

// Arguments that are no option's value: another raw text.
std::string Raw(Bytes& bytes) {
  // One byte gives a length of 0 to 39, so 45 takes 5 bytes; fewer are taken when the input runs
  // out.
  return bytes.Take(bytes.Next() % 40);
}

std::string NamesFile(Bytes& bytes) {
  static const std::array<std::string_view, 10> kLines{
      "青木",         "名前",  "Name",  "\"石井, はると\"", "  上田　", "", "\"unclosed",
      "\xef\xbb\xbf", "x\x1b", "𠮷𠮷𠮷"};
  std::string file;
  // Builds 0 to 5 lines. A pick below 200 takes kLines[pick % 10], and any other takes raw text;
  // picks divisible by 3 end their line with CRLF. For example, 3 takes kLines[3] followed by
  // "\r\n".
  const int lines = bytes.Next() % 6;
  for (int i = 0; i < lines; ++i) {
    const std::uint8_t pick = bytes.Next();
    file += pick < 200 ? std::string(kLines[pick % kLines.size()]) : Raw(bytes);
    file += pick % 3 == 0 ? "\r\n" : "\n";
  }
  return file;
}

// The one line make says a reason in: its prefix, no byte a terminal takes as a command (C0
// controls, DEL, the C1 controls in UTF-8, the marks that turn text around).
std::string CheckReason(std::string_view err) {
  if (err.empty()) return "a refusal with no reason";
  if (!err.starts_with("tavimo-cli make: ")) return "a reason without the command's name";
  if (std::count(err.begin(), err.end(), '\n') != 1 || !err.ends_with('\n')) {
    return "a reason of more or less than one line";
  }
  // The loop stops before the last byte, which the check above has already required to be the
  // newline.
  for (std::size_t i = 0; i + 1 < err.size(); ++i) {
    const auto byte = static_cast<unsigned char>(err[i]);
    if (byte < 0x20 || byte == 0x7F) return "a control character in a reason";
    const auto next = i + 1 < err.size() ? static_cast<unsigned char>(err[i + 1]) : 0;
    // In UTF-8, 0xC2 followed by 0x80 to 0x9F encodes the C1 controls U+0080 to U+009F.
    if (byte == 0xC2 && next >= 0x80 && next < 0xA0) return "a C1 control in a reason";
  }
  // What the command's entry says of a fault that escaped the layers below it.
  if (err.starts_with("tavimo-cli make: stopped")) return "a fault escaped: " + std::string(err);
  return "";
}

// Counts every write and keeps the JSON text. When asked, it lays out each PDF document on A4 or
// B5 paper measured in points.
class KeptFiles final : public SetFiles {
 public:
  explicit KeptFiles(bool layOut) : layOut_(layOut) {}

  SetFileWrite WritePdf(const PrintDocument& document, PaperSize paper,
                        const std::string&) override {
    ++written;
    if (layOut_) {
      EmWidths widths;
      const Paper on = paper == PaperSize::B5 ? Paper{515.9, 728.5, 0, 0, 0, 0}
                                              : Paper{595.3, 841.9, 0, 0, 0, 0};
      pages = document.layOut(on, widths).size();
    }
    return {};
  }
  SetFileWrite WriteText(const std::string& text, const std::string&) override {
    ++written;
    json = text;
    return {};
  }

  int written = 0;
  std::size_t pages = 0;
  std::string json;

 private:
  class EmWidths final : public TextWidths {
   public:
    // Each UTF-16 unit is as wide as the point size, so four units at 10 points measure 40.
    double Width(std::u16string_view text, std::u16string_view, double points) override {
      return static_cast<double>(text.size()) * points;
    }
  };
  bool layOut_;
};

// The search resumes one place after each match, so overlapping matches are counted too.
std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

MakeInput MakeInputFromBytes(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  MakeInput input;
  // This is true for 32 of the 256 byte values, and also for empty input, since Next then gives 0.
  input.layOutPages = bytes.Next() % 8 == 0;
  input.namesFile = NamesFile(bytes);
  const auto& options = Options();
  // The cap counts options and their values as separate arguments.
  while (!bytes.Empty() && input.arguments.size() < 40) {
    const std::uint8_t action = bytes.Next();
    // Values below 200 give an option, 200 to 239 give a flag and the rest give raw text. For an
    // option's value, below 230 picks a listed value, 230 to 249 gives raw text, and 250 to 255
    // gives none.
    if (action < 200) {
      const OptionValues& option = options[action % options.size()];
      input.arguments.emplace_back(option.option);
      const std::uint8_t value = bytes.Next();
      if (value < 230) {
        input.arguments.emplace_back(option.values[value % option.values.size()]);
      } else if (value < 250) {
        input.arguments.push_back(Raw(bytes));
      }  // else the option goes without its value
    } else if (action < 240) {
      input.arguments.emplace_back(kFlags[action % kFlags.size()]);
    } else {
      input.arguments.push_back(Raw(bytes));
    }
  }
  return input;
}

std::string MakeAndCheck(const MakeInput& input, const std::string& namesPath) {
  std::vector<std::string> arguments = input.arguments;
  for (std::string& argument : arguments) {
    if (argument == "{names}") argument = namesPath;
  }
  // The names file is written only when some argument names its path.
  if (std::ranges::find(arguments, namesPath) != arguments.end()) {
    std::ofstream(namesPath, std::ios::binary | std::ios::trunc) << input.namesFile;
  }
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const ParsedMakeOptions parsed = ParseMakeOptions(views);
  if (!parsed.options) {
    // A parse failure is checked as the line make would print for it.
    return CheckReason("tavimo-cli make: " + parsed.error + "\n");
  }
  if (parsed.options->help) return "";
  const MakeOptions& options = *parsed.options;
  // -o is looked at, never written: the files are kept in memory.
  KeptFiles files(input.layOutPages);
  std::ostringstream out, err;
  const int status = RunMake(options, files, out, err);
  switch (status) {
    case kMade: {
      if (!err.str().empty()) return "made, with a reason: " + err.str();
      // Without -o the JSON goes to standard output; with it, the JSON is the text handed to
      // WriteText.
      const std::string& json = options.output.empty() ? out.str() : files.json;
      if (options.json) {
        // Each sheet in the JSON is counted by its "code": key. The count must equal the requested
        // sheets only when neither a code nor a names file is given.
        const std::size_t sheets = Count(json, "\"code\":");
        if (options.code.empty() && options.namesFile.empty() &&
            sheets != static_cast<std::size_t>(options.request.sheetCount)) {
          return "the JSON holds another number of sheets than asked";
        }
        if (!options.code.empty() && sheets != 1) return "a code remade other than one sheet";
      } else if (files.written != 1) {
        return "made, yet no PDF written";
      }
      // With -o, standard output must be a single summary line; its final newline is left out of
      // the control-character check.
      if (!options.output.empty()) {
        const std::string said = out.str();
        if (std::count(said.begin(), said.end(), '\n') != 1) return "a summary of many lines";
        if (std::ranges::any_of(said.substr(0, said.size() - 1), [](char c) {
              return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
            })) {
          return "a control character in the summary";
        }
      }
      return "";
    }
    // A refusal must print nothing, write no file, and give a reason that passes CheckReason.
    case kBadOptions:
    case kTooFewProblems:
      if (!out.str().empty()) return "refused, with output";
      if (files.written != 0) return "refused, yet a file written";
      return CheckReason(err.str());
    // Any other status is reported along with whatever the command wrote as its reason.
    default:
      return "exit status " + std::to_string(status) + ": " + err.str();
  }
}

}  // namespace tavimo

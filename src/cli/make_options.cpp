/*
 * Turns the arguments after `make` into MakeOptions, or into the first refusal a user sees.
 * ParseMakeOptions sends drill requests to ParseDrillMakeOptions and hands it a lambda that runs
 * Parser on the set arguments; other requests go straight to Parser. Parser walks the arguments
 * once. It records each option name in seen_ so that repeats are refused, and it checks each value
 * alone in Value. Only after the last argument does Combination check options against one another,
 * because a rule such as "--min needs --max" can only be judged once both could have appeared. The
 * Named tables map typed words to values and also spell the choices in refusals.
 */
#include "cli/make_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "class_set/printed_text.h"
#include "class_set/sheet_code.h"
#include "cli/make_messages.h"
#include "core/digit_pair.h"
#include "core/operation_name.h"
#include "core/problem_type_name.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "script/message_text.h"

namespace tavimo {

namespace {

// MakeUsage places the drill options just before the paragraph that starts "-o may name", which it
// finds by that text, so that paragraph must keep its opening words.
constexpr std::string_view kUsage =
    R"(usage: tavimo-cli make [OPTIONS] -o FILE.pdf

Makes a class set: a different sheet for every pupil, each with its answer page, in one PDF.
No problem comes twice on a sheet nor anywhere in the set, and none is trivial (× 0, × 1, + 0,
− 0, ÷ 1, 0 ÷ n), unless allowed. Each sheet carries a code in its corner that remakes it.

The sheet (as the settings dialog sets it):
  --kind normal|column        one problem a line, or column arithmetic (筆算); default normal
  --op add|sub|mixed|mul|div  the operation; mixed draws + or - for each problem; default add
  --digits A-B                the digits of the two numbers, one of 1-2 2-1 2-2 2-3 3-2 3-3 3-4
                              4-3 4-4; default 2-2
  --min N --max N             instead of --digits: both numbers from N to N, within 0 to 9999
  --first N-M --second N-M    each number its own range, within 0 to 9999, in place of the
                              sheet's: --op div --first 100-999 --second 1-9 is 3桁÷1桁
  --answer N-M                only problems whose answer (a division's quotient) lies from N to M:
                              --answer 0-100 for sums up to 100
  --carry mixed|none|some     carries (add) and borrows (sub): either, none, at least one;
                              default mixed
  --remainder none|some|mixed what each division leaves: nothing, something (the divisor then
                              smaller than the dividend), or either; default none
  --check-line                each division's answer also checks itself: 5 × 3 + 2 = 17
  --type T[,T...]             only problems of one of these types: carry-ones, carry-tens (only
                              that column carries), carry-chain (a carry into a column that
                              carries again) for add and mixed; borrow-zero (503 - 7) for sub
                              and mixed; quotient-zero (824 ÷ 4 = 206) for div; multiplier-zero
                              (56 × 30) for mul
  --problems 15|12            problems on a sheet (column sheets hold 15); default 15
  --title TEXT                printed at the top of every page: at most 30 characters, with no
                              control characters
The set:
  --sheets N                  1 to 1000 sheets; default 1
  --names FILE                one sheet per name, in order, the name printed on it: a UTF-8 text
                              file with one name a line, or a .csv file with the names in its
                              first column (a heading such as 名前 or Name is skipped); up to
                              1 MiB, a name at most 50 characters with no control characters
  --allow-repeats             where the settings have too few problems for the set, let problems
                              come again on other sheets (never twice on one sheet if avoidable)
  --allow-trivial             allow × 0, × 1, + 0, − 0, ÷ 1 and 0 ÷ n
  --seed N                    0 to 124162: the same seed and options make the same set; a new
                              one each time by default
  --code CODE                 remake the one sheet of a code and its answers; the code carries the
                              sheet and set options, so give none of them
Output:
  --paper a4|b5               A4, or B5 as Japanese schools use it (182 x 257 mm); default a4
  --answers after|each|none   answer pages after all sheets, after each sheet, or none;
                              default after
  -o FILE                     the file to write: the PDF, or the JSON with --json
  --json                      write the set as JSON for other tools instead of a PDF (to standard
                              output without -o): {"sheets": [{"code", "name", "problems":
                              [{"op", "a", "b", "answer"}, ...]}, ...], ...}; a division
                              also has its "remainder" (0 when exact)
  -h, --help                  this text

-o may name a new file or a file to replace (it keeps its permissions); never a folder, a
symbolic link (/dev/stdout is one), a device, a FIFO or a socket. The file is written whole or
not at all: a full disk, an error or an interruption (Ctrl+C) leaves the name as it was.

Exit status: 0 the set was made; 1 the file or standard output could not be written; 2 a bad
option or value, a names file that cannot be read, or an -o that names no file; 3 the settings
allow no problem (the rule that leaves none is named), or fewer different problems than the set
needs (both numbers are given); 130, 143, 129 interrupted by SIGINT, SIGTERM, SIGHUP.

Example: a sheet of two-digit additions with carrying for each of the pupils in names.txt:
  tavimo-cli make --op add --digits 2-2 --carry some --title "たし算" --names names.txt -o class.pdf
)";

// A word the command line takes, paired with the value it sets; a table's order is the order in
// which Choices lists its words in a refusal.
template <typename T>
struct Named {
  std::string_view name;
  T value;
};

constexpr std::array<Named<SheetKind>, 2> kKinds{
    {{"normal", SheetKind::Normal}, {"column", SheetKind::Column}}};
// The typed word differs from the value here: "--carry some" selects CarryRule::Required, and
// below "--remainder some" selects RemainderRule::Every.
constexpr std::array<Named<CarryRule>, 3> kCarries{
    {{"mixed", CarryRule::Mixed}, {"none", CarryRule::None}, {"some", CarryRule::Required}}};
constexpr std::array<Named<RemainderRule>, 3> kRemainders{{{"none", RemainderRule::None},
                                                           {"some", RemainderRule::Every},
                                                           {"mixed", RemainderRule::Mixed}}};
constexpr std::array<Named<PaperSize>, 2> kPapers{{{"a4", PaperSize::A4}, {"b5", PaperSize::B5}}};
constexpr std::array<Named<AnswerOrder>, 3> kAnswerOrders{{{"after", AnswerOrder::AfterAllSheets},
                                                           {"each", AnswerOrder::AfterEachSheet},
                                                           {"none", AnswerOrder::None}}};

// A linear scan with an exact, case-sensitive match, so "A4" is not "a4"; nullopt when no word
// matches, which Pick turns into a refusal.
template <typename T, std::size_t N>
std::optional<T> Find(const std::array<Named<T>, N>& table, std::string_view name) {
  for (const Named<T>& entry : table) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

// The words in table order, joined by ", ": kCarries gives "mixed, none, some".
template <typename T, std::size_t N>
std::string Choices(const std::array<Named<T>, N>& table) {
  std::string text;
  for (const Named<T>& entry : table) {
    if (!text.empty()) text += ", ";
    text += entry.name;
  }
  return text;
}

// The digit-count pairs by the names the command line gives them ("3-4"), in the order of the
// range modes 1 to 9.
const std::array<Named<int>, kDigitPairs.size()>& DigitPairsByName() {
  // The owned spellings that the table's string_views point into; both are function-local statics
  // and this one is built first, so the views stay valid for the program's life.
  static const std::array<std::string, kDigitPairs.size()> names = [] {
    std::array<std::string, kDigitPairs.size()> spelled;
    for (std::size_t i = 0; i < spelled.size(); ++i) spelled[i] = DigitPairName(kDigitPairs[i]);
    return spelled;
  }();
  // Each spelling paired with the rangeMode of its digit pair, in kDigitPairs order, so Pick can
  // store the mode directly into settings.
  static const std::array<Named<int>, kDigitPairs.size()> table = [] {
    std::array<Named<int>, kDigitPairs.size()> named{};
    for (std::size_t i = 0; i < named.size(); ++i) named[i] = {names[i], kDigitPairs[i].rangeMode};
    return named;
  }();
  return table;
}

// Base-10 from_chars, and the whole text must be consumed: "12a", " 12", "+12" and "" give
// nullopt, "-3" gives -3, and a value past long long gives nullopt through result_out_of_range.
std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Options that only the sheet and set they describe take: a code carries all of them.
constexpr std::array<std::string_view, 17> kSetOptions{
    "--kind",   "--op",     "--digits",        "--min",           "--max",       "--first",
    "--second", "--answer", "--carry",         "--remainder",     "--type",      "--problems",
    "--sheets", "--names",  "--allow-repeats", "--allow-trivial", "--check-line"};

// Options that consume the next argument as their value; a dash-led argument that is neither here
// nor a flag or switch is an unknown option.
constexpr std::array<std::string_view, 20> kValueOptions{
    "--kind",   "--op",    "--digits",    "--min",   "--max",      "--first", "--second",
    "--answer", "--carry", "--remainder", "--type",  "--problems", "--title", "--sheets",
    "--names",  "--seed",  "--code",      "--paper", "--answers",  "-o"};
// Flags take no value and describe the set, so Combination refuses them beside --code through
// kSetOptions; the switches below also take no value but may go with --code.
constexpr std::array<std::string_view, 3> kFlags{"--allow-repeats", "--allow-trivial",
                                                 "--check-line"};
constexpr std::array<std::string_view, 2> kSwitches{"--json", "--help"};

// Holds a view of the caller's arguments, which must outlive Parse, together with the options
// being filled and every option name met so far.
class Parser {
 public:
  explicit Parser(std::span<const std::string_view> arguments) : arguments_(arguments) {
    // Without --digits the settings keep 2-2; --min/--max replace this mode with kRangeFree only
    // later, in Combination.
    options_.request.settings.rangeMode = kDigitPairs[2].rangeMode;  // 2-2
  }

  // Stops at the first refusal. --help skips Combination, so help still shows beside conflicting
  // options, but an unknown option or a bad value met during the walk still fails first.
  ParsedMakeOptions Parse() {
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
      std::string_view option = arguments_[i];
      // Mapped before the seen_ check, so "-h --help" counts as the same option given twice.
      if (option == "-h") option = "--help";
      // Only option names enter seen_; a value is consumed through ++i and never checked here, so
      // in "--title --op" the text "--op" becomes the title.
      if (!seen_.insert(std::string(option)).second) {
        return Fail(Shown(option) + " is given twice");
      }
      if (IsFlag(option)) {
        if (auto error = Flag(option)) return Fail(*error);
        continue;
      }
      // A word with no dash that is not an option's value, for example a second file name, is
      // refused; a lone "-" passes this check and is then refused as unknown.
      if (!option.starts_with("-")) return Fail("unexpected argument '" + Shown(option) + "'");
      if (std::find(kValueOptions.begin(), kValueOptions.end(), option) == kValueOptions.end()) {
        return Fail("unknown option '" + Shown(option) + "'");
      }
      // The last argument is an option with nothing after it.
      if (i + 1 >= arguments_.size()) return Fail(std::string(option) + " needs a value");
      if (auto error = Value(option, arguments_[++i])) return Fail(*error);
    }
    if (options_.help) return {options_, {}};
    if (auto error = Combination()) return Fail(*error);
    return {options_, {}};
  }

 private:
  // True for both the set flags and the --json/--help switches; both kinds are handled by Flag.
  static bool IsFlag(std::string_view option) {
    return std::find(kFlags.begin(), kFlags.end(), option) != kFlags.end() ||
           std::find(kSwitches.begin(), kSwitches.end(), option) != kSwitches.end();
  }

  // The form every typed value takes inside a refusal.
  static std::string Shown(std::string_view text) { return ShownInMessage(text); }

  // A refusal carries no options, so callers test options before they use anything.
  ParsedMakeOptions Fail(std::string error) { return {std::nullopt, std::move(error)}; }

  // Never refuses; --allow-trivial works by clearing noTrivialProblems, and the other flags set
  // their own fields to true.
  std::optional<std::string> Flag(std::string_view option) {
    if (option == "--allow-repeats") options_.request.allowRepeats = true;
    if (option == "--allow-trivial") options_.request.choices.noTrivialProblems = false;
    if (option == "--check-line") options_.request.settings.problemChoices.checkLine = true;
    if (option == "--json") options_.json = true;
    if (option == "--help") options_.help = true;
    return std::nullopt;
  }

  // Leaves into untouched when the word is not in the table.
  template <typename T, std::size_t N>
  std::optional<std::string> Pick(const std::array<Named<T>, N>& table, std::string_view option,
                                  std::string_view value, T& into) {
    const std::optional<T> found = Find(table, value);
    if (!found) {
      return std::string(option) + " is one of " + Choices(table) + ", not '" + Shown(value) + "'";
    }
    into = *found;
    return std::nullopt;
  }

  // Both bounds are inclusive: --sheets 0 is refused as not "from 1 to" kMaxSheets, while --min
  // 9999 passes.
  std::optional<std::string> Number(std::string_view option, std::string_view value,
                                    long long least, long long most, long long& into) {
    const std::optional<long long> number = WholeNumber(value);
    if (!number || *number < least || *number > most) {
      return std::string(option) + " takes a whole number from " + std::to_string(least) + " to " +
             std::to_string(most) + ", not '" + Shown(value) + "'";
    }
    into = *number;
    return std::nullopt;
  }

  // One branch per name in kValueOptions. Each branch checks its value alone and writes it into
  // options_; checks that involve other options wait for Combination.
  std::optional<std::string> Value(std::string_view option, std::string_view value) {
    ClassSetSettings& s = options_.request.settings;
    long long number = 0;
    if (option == "--kind") return Pick(kKinds, option, value, s.kind);
    if (option == "--op") {
      const std::optional<Operation> operation = OperationNamed(value);
      if (!operation) {
        return "--op is one of add, sub, mixed, mul, div, not '" + Shown(value) + "'";
      }
      s.operation = *operation;
      return std::nullopt;
    }
    if (option == "--digits") return Pick(DigitPairsByName(), option, value, s.rangeMode);
    if (option == "--min" || option == "--max") {
      if (auto error = Number(option, value, 0, 9999, number)) return error;
      (option == "--min" ? s.minimum : s.maximum) = static_cast<int>(number);
      return std::nullopt;
    }
    if (option == "--first") return Bounds(option, value, s.problemChoices.firstNumber);
    if (option == "--second") return Bounds(option, value, s.problemChoices.secondNumber);
    if (option == "--answer") return Bounds(option, value, s.problemChoices.answer);
    if (option == "--carry") return Pick(kCarries, option, value, s.carryRule);
    if (option == "--remainder") {
      return Pick(kRemainders, option, value, s.problemChoices.remainder);
    }
    if (option == "--type") return Types(value, s.problemChoices.types);
    if (option == "--problems") {
      if (value != "15" && value != "12") {
        return "--problems is 15 or 12, not '" + Shown(value) + "'";
      }
      s.problemsPerSheet = value == "15" ? 15 : 12;
      return std::nullopt;
    }
    // The title is stored before it is checked, but a refusal ends the parse, so a refused title
    // is never used.
    if (option == "--title") {
      s.title = FromUtf8(value);
      const PrintedTextCheck check = CheckPrintedText(s.title, kMaxTitleLength);
      if (check.fault != PrintedTextFault::None) return TitleRefusal(check);
      return std::nullopt;
    }
    if (option == "--sheets") {
      if (auto error = Number(option, value, 1, kMaxSheets, number)) return error;
      options_.request.sheetCount = static_cast<int>(number);
      return std::nullopt;
    }
    if (option == "--names") return Text(option, value, options_.namesFile);
    if (option == "--seed") {
      // The seed runs from 0 to kSeedCount - 1; seedGiven marks that the user chose it.
      if (auto error = Number(option, value, 0, static_cast<long long>(kSeedCount) - 1, number)) {
        return error;
      }
      options_.request.seed = static_cast<std::uint64_t>(number);
      options_.seedGiven = true;
      return std::nullopt;
    }
    if (option == "--code") return Text(option, value, options_.code);
    if (option == "--paper") return Pick(kPapers, option, value, options_.paper);
    if (option == "--answers")
      return Pick(kAnswerOrders, option, value, options_.print.answerOrder);
    if (option == "-o") return Text(option, value, options_.output);
    // Reached only by a name listed in kValueOptions that has no branch above.
    return "unknown option '" + Shown(option) + "'";
  }

  // "N-M": a range within 0 .. 9999, smallest first.
  static std::optional<std::string> Bounds(std::string_view option, std::string_view value,
                                           std::optional<NumberBounds>& into) {
    // Splits at the first dash. "5-10" gives 5 and 10; "10-5", "-5-10" (an empty minimum) and
    // "5-6-7" (a second part that does not read) are refused. A minimum above 9999 is caught by
    // minimum > maximum, and a negative maximum is caught the same way.
    const std::size_t dash = value.find('-');
    const std::string refusal = std::string(option) + " takes N-M, two numbers from 0 to 9999 " +
                                "with the smaller first, not '" + Shown(value) + "'";
    if (dash == std::string_view::npos) return refusal;
    const std::optional<long long> minimum = WholeNumber(value.substr(0, dash));
    const std::optional<long long> maximum = WholeNumber(value.substr(dash + 1));
    if (!minimum || !maximum || *minimum < 0 || *maximum > 9999 || *minimum > *maximum) {
      return refusal;
    }
    into = NumberBounds{static_cast<int>(*minimum), static_cast<int>(*maximum)};
    return std::nullopt;
  }

  // Names separated by commas, each type kept once in the order of kProblemTypes, the order in
  // which a sheet's code gives them back.
  static std::optional<std::string> Types(std::string_view value, std::vector<ProblemType>& into) {
    // The std::set drops repeats, so "carry-ones,carry-ones" keeps one. Each item between commas,
    // including an empty item from a trailing comma, is looked up as a name.
    std::set<ProblemType> named;
    for (std::size_t start = 0;;) {
      const std::size_t comma = std::min(value.find(',', start), value.size());
      const std::string_view name = value.substr(start, comma - start);
      const std::optional<ProblemType> type = ProblemTypeNamed(name);
      if (!type) return "--type takes " + TypeNames() + ", not '" + Shown(name) + "'";
      named.insert(*type);
      if (comma == value.size()) break;
      start = comma + 1;
    }
    // into is cleared only after every name has read, so a refusal leaves the earlier types
    // untouched.
    into.clear();
    // The typed order is dropped; the stored order follows kProblemTypes.
    for (ProblemType type : kProblemTypes) {
      if (named.contains(type)) into.push_back(type);
    }
    return std::nullopt;
  }

  static std::string TypeNames() {
    std::string names;
    for (ProblemType type : kProblemTypes) {
      names += (names.empty() ? "" : ", ") + std::string(ProblemTypeName(type));
    }
    return names;
  }

  // Used for --names, --code and -o: an empty value such as -o "" is refused, so an empty field
  // later means the option was not given.
  static std::optional<std::string> Text(std::string_view option, std::string_view value,
                                         std::string& into) {
    if (value.empty()) return std::string(option) + " needs a value";
    into = value;
    return std::nullopt;
  }

  bool Seen(std::string_view option) const { return seen_.contains(std::string(option)); }

  // The order of the checks decides which refusal a user sees when several apply; --code conflicts
  // come first.
  std::optional<std::string> Combination() {
    ClassSetSettings& s = options_.request.settings;
    if (!options_.code.empty()) {
      for (std::string_view option : kSetOptions) {
        if (Seen(option)) {
          return "--code carries the sheet's settings, choices and seed: leave out " +
                 std::string(option);
        }
      }
      // --seed is not in kSetOptions, so it gets its own refusal here.
      if (Seen("--seed")) return "--code carries the sheet's seed: leave out --seed";
    }
    if (Seen("--sheets") && Seen("--names")) {
      return "--sheets and --names do not go together: a list of names makes one sheet per name";
    }
    // Either bound counts as a free range, so a lone --max still reaches the "go together" refusal
    // rather than passing silently.
    const bool freeRange = Seen("--min") || Seen("--max");
    if (freeRange && Seen("--digits")) {
      return "--digits and --min/--max do not go together: choose digits or a range";
    }
    if (freeRange && !(Seen("--min") && Seen("--max"))) {
      return "--min and --max go together";
    }
    if (freeRange) {
      s.rangeMode = kRangeFree;
      if (s.minimum > s.maximum) {
        return "--min " + std::to_string(s.minimum) + " is above --max " +
               std::to_string(s.maximum);
      }
    }
    // carryRule defaults to Mixed, so only an explicit "none" or "some" is refused for mul or div;
    // "--op mul --carry mixed" passes.
    if (!HasCarryRule(s.operation) && s.carryRule != CarryRule::Mixed) {
      return "--carry is for add, sub and mixed: multiplication and division have no carry rule";
    }
    if (s.kind == SheetKind::Column && s.operation == Operation::Either) {
      return "--op mixed is for normal sheets: column sheets have one operation";
    }
    // These checks use Seen rather than the values, so even "--remainder none" is refused outside
    // division.
    if (s.operation != Operation::Division && (Seen("--remainder") || Seen("--check-line"))) {
      return std::string(Seen("--remainder") ? "--remainder" : "--check-line") +
             " is for div: only division leaves a remainder";
    }
    if (s.kind == SheetKind::Column && s.problemsPerSheet != 15) {
      return "--problems 12 is for normal sheets: column sheets hold 15 problems";
    }
    // Checked only when rangeMode names a digit pair. ClosureOf judges the pair against the
    // operation and kind: "--op sub --digits 2-3" falls under ShorterFirst.
    if (const std::optional<DigitPair> pair = DigitPairOf(s.rangeMode)) {
      switch (ClosureOf(*pair, s.operation, s.kind)) {
        case PairClosure::Open:
          break;
        case PairClosure::ShorterFirst:
          return "--digits " + DigitPairName(*pair) +
                 " puts the shorter number first, which sub, mixed and div do not take (use 2-1, "
                 "3-2 or 4-3)";
        case PairClosure::DivisorTooLong:
          return "--digits " + DigitPairName(*pair) +
                 " is not for column division: its divisor has at most three digits";
      }
    }
    // Skipped when --code is given.
    if (options_.code.empty()) {
      // What the dialogs would never apply is refused here too.
      if (auto fault = s.Validate()) return SettingsFaultMessage(*fault);
    }
    // JSON may go to standard output when -o is absent; a PDF always needs -o.
    if (!options_.json && options_.output.empty()) {
      return "-o FILE.pdf says where to write the set";
    }
    return std::nullopt;
  }

  std::span<const std::string_view> arguments_;
  MakeOptions options_;
  std::set<std::string> seen_;
};

}  // namespace

// The lambda lets the drill parser run Parser on the set arguments it passes on.
ParsedMakeOptions ParseMakeOptions(std::span<const std::string_view> arguments) {
  const auto parseSet = [](std::span<const std::string_view> set) { return Parser(set).Parse(); };
  if (AsksForDrill(arguments)) return ParseDrillMakeOptions(arguments, parseSet);
  return parseSet(arguments);
}

// Built once, on the first call. The drill text goes in just after the newline that ends the line
// before "-o may name", so it sits after the output options and before the -o paragraph.
std::string_view MakeUsage() {
  // The drills' options stand before what is said of -o, for every set.
  static const std::string usage = [] {
    std::string text(kUsage);
    text.insert(text.find("\n-o may name") + 1, std::string(DrillUsage()) + "\n");
    return text;
  }();
  return usage;
}

}  // namespace tavimo

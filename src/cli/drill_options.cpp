/*
 * Splits make's arguments into a drill's own options and the set's. The drill's options are parsed
 * here by DrillParser, and the rest go, in their order, to a set parser passed in. Every argument
 * that starts with a dash is noted. After the set parser has run, Combination uses those notes to
 * refuse options that do not go with the chosen drill, copies a grid's operation from the set's
 * settings and fills in a default 段. Only then are the drill rules stored in the make options.
 */
#include "cli/drill_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <span>
#include <vector>

#include "class_set/sheet_code.h"
#include "cli/drill_messages.h"
#include "cli/make_options.h"
#include "script/message_text.h"

namespace tavimo {

namespace {

// The help text DrillUsage returns; each option it names also appears in the tables below and is
// handled in DrillParser::Take.
constexpr std::string_view kUsage =
    R"(Drills (百ます計算 and 九九), with the set's --title, --sheets, --names, --seed, --paper,
--answers, -o and --json:
  --drill grid|times-table    a 百ます grid, or the times table by 段
  --op add|sub|mul|div        the grid's operation; sub has no answer below 0; div has
                              divisors 2 to 9 along the top, each once (a 10 grid has 8
                              columns), dividends from 10 with one-digit quotients, remainders
                              where they fall; default add
  --size 10|8|6|5             the grid's side; default 10
  --left-handed               the left numbers down the right side
  --same-grid                 the whole class the same grid (so that times compare)
  --days N                    each pupil's grid on N sheets, for the same grid day after day
  --record-sheet              a record sheet for each pupil: 20 tries and a chart
  --dan LIST                  the 段 of the times table, e.g. 6,7,8; default all of 1 to 9
  --order up|down|shuffle     each 段 from ×1, each from ×9, or shuffled; default up
  --weak-facts                more of the facts children miss most (the 6, 7 and 8 の段, and
                              4×9, 6×7, 7×4, 8×7)
  --problems 15|12|all        facts on a sheet, or every fact of the 段 once; default 15
)";

// Drill options that take the next argument as their value.
constexpr std::array<std::string_view, 6> kDrillValues{"--drill", "--size",  "--days",
                                                       "--dan",   "--order", "--problems"};
// Drill options that stand alone; Take sets a flag for each.
constexpr std::array<std::string_view, 4> kDrillFlags{"--left-handed", "--same-grid",
                                                      "--record-sheet", "--weak-facts"};
// Options that only a grid takes; Combination refuses them for a times table, and refuses
// kTableOnly for a grid.
constexpr std::array<std::string_view, 5> kGridOnly{"--size", "--left-handed", "--same-grid",
                                                    "--days", "--record-sheet"};
constexpr std::array<std::string_view, 4> kTableOnly{"--dan", "--order", "--weak-facts",
                                                     "--problems"};
// Options of the other sheets, which no drill takes.
constexpr std::array<std::string_view, 7> kSheetOnly{
    "--kind", "--digits", "--min", "--max", "--carry", "--allow-repeats", "--allow-trivial"};

template <std::size_t N>
bool In(const std::array<std::string_view, N>& table, std::string_view option) {
  return std::find(table.begin(), table.end(), option) != table.end();
}

// The whole text must be a base-10 number that fits long long, so '12x', '' and an overflowing
// string give nothing; a leading '-' is read, which leaves range checks to the caller.
std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Shown(std::string_view text) {
  return ShownInMessage(text);
}

// "6,7,8": distinct 段 of 1 .. 9.
std::optional<std::uint16_t> DanOf(std::string_view list) {
  // Each 段 sets its DanBit, and a bit already set means a repeat: '6,7,8' yields the three bits,
  // while '6,6' fails at the repeat and '6,,8' at the empty piece.
  std::uint16_t dan = 0;
  while (true) {
    const std::size_t comma = list.find(',');
    // With no comma left, substr(0, npos) takes the whole remainder as the last piece.
    const std::optional<long long> d = WholeNumber(list.substr(0, comma));
    if (!d || *d < 1 || *d > 9 || (dan & DanBit(static_cast<int>(*d))) != 0) return std::nullopt;
    dan |= DanBit(static_cast<int>(*d));
    // A trailing comma, as in '6,', leaves an empty piece for the next pass, which WholeNumber
    // refuses.
    if (comma == std::string_view::npos) return dan;
    list.remove_prefix(comma + 1);
  }
}

// Collects the drill rules as options arrive one by one; Combination checks them as a whole once
// the set's options are parsed.
class DrillParser {
 public:
  // Returns a message for a bad value, and nothing otherwise; flags arrive with an empty value.
  std::optional<std::string> Take(std::string_view option, std::string_view value) {
    if (option == "--drill") {
      if (value == "grid") {
        drill_.kind = DrillKind::Grid;
      } else if (value == "times-table") {
        drill_.kind = DrillKind::TimesTable;
      } else {
        return "--drill is one of grid, times-table, not '" + Shown(value) + "'";
      }
      return std::nullopt;
    }
    if (option == "--size") {
      const std::optional<long long> side = WholeNumber(value);
      // The side is compared with 10 before the narrowing cast, so a huge number cannot wrap into
      // a valid side; GridSizeOfSide decides which sides exist.
      const std::optional<GridSize> size =
          side && *side <= 10 ? GridSizeOfSide(static_cast<int>(*side)) : std::nullopt;
      if (!size) return "--size is one of 10, 8, 6, 5, not '" + Shown(value) + "'";
      drill_.grid.grid.size = *size;
      return std::nullopt;
    }
    if (option == "--days") {
      const std::optional<long long> days = WholeNumber(value);
      // DaysInRange sees the full long long, so the cast to int below only ever gets an accepted
      // count.
      if (!days || !DaysInRange(*days)) {
        return "--days takes a whole number from 1 to " + std::to_string(kMaxSheets) + ", not '" +
               Shown(value) + "'";
      }
      drill_.grid.days = static_cast<int>(*days);
      return std::nullopt;
    }
    if (option == "--dan") {
      const std::optional<std::uint16_t> dan = DanOf(value);
      if (!dan) {
        return "--dan takes distinct 段 from 1 to 9 separated by commas (6,7,8), not '" +
               Shown(value) + "'";
      }
      drill_.table.dan = *dan;
      return std::nullopt;
    }
    if (option == "--order") {
      if (value == "up") {
        drill_.table.order = FactOrder::Up;
      } else if (value == "down") {
        drill_.table.order = FactOrder::Down;
      } else if (value == "shuffle") {
        drill_.table.order = FactOrder::Shuffled;
      } else {
        return "--order is one of up, down, shuffle, not '" + Shown(value) + "'";
      }
      return std::nullopt;
    }
    if (option == "--problems") {
      if (value == "15") {
        drill_.table.length = TimesTableLength::Fifteen;
      } else if (value == "12") {
        drill_.table.length = TimesTableLength::Twelve;
      } else if (value == "all") {
        drill_.table.length = TimesTableLength::AllFacts;
      } else {
        return "--problems is 15, 12 or all, not '" + Shown(value) + "'";
      }
      return std::nullopt;
    }
    // Only flags reach here, because ParseDrillMakeOptions passes nothing but options from the two
    // tables.
    if (option == "--left-handed") drill_.grid.leftHanded = true;
    if (option == "--same-grid") drill_.grid.sameGrid = true;
    if (option == "--record-sheet") drill_.grid.recordSheet = true;
    if (option == "--weak-facts") drill_.table.weakFacts = true;
    return std::nullopt;
  }

  // What the drill asks of the options given, once all are read.
  std::optional<std::string> Combination(const std::set<std::string, std::less<>>& seen,
                                         MakeOptions& options) {
    const bool grid = drill_.kind == DrillKind::Grid;
    // Sheet-only options count only when given, since seen holds every dashed argument that was
    // passed.
    for (std::string_view option : kSheetOnly) {
      if (seen.contains(option)) return std::string(option) + " is not for drills";
    }
    // A grid refuses the times-table options, and a times table refuses the grid options; the span
    // lets one loop take either table although their lengths differ.
    const std::span<const std::string_view> notForThis =
        grid ? std::span<const std::string_view>(kTableOnly)
             : std::span<const std::string_view>(kGridOnly);
    for (std::string_view option : notForThis) {
      if (seen.contains(option)) {
        return std::string(option) + " is not for --drill " + (grid ? "grid" : "times-table");
      }
    }
    // A drill code already holds its drill, so it cannot come with --drill.
    if (!options.code.empty()) return "--code carries the drill: leave out --drill";
    if (grid) {
      // The set's parser has read --op into the settings, and a grid takes its operation from
      // there.
      drill_.grid.grid.operation = options.request.settings.operation;
    } else {
      if (seen.contains("--op")) return "--op is not for --drill times-table: it multiplies";
      // A dan of 0 means --dan was not given, because DanOf always sets at least one bit or fails;
      // every 段 is then used.
      if (drill_.table.dan == 0) drill_.table.dan = kAllDan;
    }
    // FaultOf checks the rules together, for example a mixed grid or --weak-facts with --problems
    // all.
    if (const std::optional<DrillFault> fault = FaultOf(drill_)) return DrillFaultMessage(*fault);
    options.drill = drill_;
    return std::nullopt;
  }

 private:
  DrillOptions drill_;
};

}  // namespace

// Looks for --drill as a whole argument anywhere, before any parsing.
bool AsksForDrill(std::span<const std::string_view> arguments) {
  return std::find(arguments.begin(), arguments.end(), "--drill") != arguments.end();
}

ParsedMakeOptions ParseDrillMakeOptions(
    std::span<const std::string_view> arguments,
    const std::function<ParsedMakeOptions(std::span<const std::string_view>)>& parseSet) {
  DrillParser drill;
  std::vector<std::string_view> rest;
  std::set<std::string, std::less<>> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    const bool value = In(kDrillValues, option);
    // Anything that is not a drill option, values included, passes to the set's parser in its
    // order.
    if (!value && !In(kDrillFlags, option)) {
      // The set's options, with their values, go to the set's parser.
      if (option.starts_with("-")) seen.insert(std::string(option));
      rest.push_back(option);
      continue;
    }
    // A drill option may come only once; set options are not checked for repeats here.
    if (!seen.insert(std::string(option)).second) {
      return {std::nullopt, Shown(option) + " is given twice"};
    }
    if (!value) {
      // A flag takes no value, and Take returns nothing for one.
      drill.Take(option, {});
      continue;
    }
    if (i + 1 >= arguments.size()) return {std::nullopt, std::string(option) + " needs a value"};
    // The ++i uses up the value so it is not read as an option: '--size 8' takes two arguments.
    if (auto error = drill.Take(option, arguments[++i])) return {std::nullopt, *error};
  }
  ParsedMakeOptions parsed = parseSet(rest);
  // A failed parse, or --help, is returned without the drill checks, so help still shows when a
  // drill option does not fit.
  if (!parsed.options || parsed.options->help) return parsed;
  if (auto error = drill.Combination(seen, *parsed.options)) return {std::nullopt, *error};
  return parsed;
}

std::string_view DrillUsage() {
  return kUsage;
}

}  // namespace tavimo

/*
 * Tests how ParseMakeOptions reads the drill options. A --drill of grid or times-table yields a
 * drill whose kind decides whether GridSetRules or TimesTableRules applies. Options of the other
 * drill, options of ordinary sheets, and drill options given without --drill all make parsing
 * fail, with a message naming the option. MakeUsage must mention each drill option.
 */
#include "cli/drill_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/make_options.h"

namespace tavimo {
namespace {

TEST(DrillOptions, ReadAsTheDrillAsks) {
  using Kind = DrillKind;
  // Each case fills only the rules of its own kind and leaves the other at its default.
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    Kind kind;
    GridSetRules grid;
    TimesTableRules table;
  } cases[] = {
      {"nominal: a grid by default", {"--drill", "grid", "-o", "g.pdf"}, Kind::Grid, {}, {}},
      {"nominal: every grid option",
       {"--drill", "grid", "--op", "div", "--size", "6", "--left-handed", "--same-grid", "--days",
        "5", "--record-sheet", "--sheets", "3", "-o", "g.pdf"},
       Kind::Grid,
       {{Operation::Division, GridSize::Six}, true, true, 5, true},
       {}},
      {"nominal: the times table of all 段",
       {"--drill", "times-table", "--json"},
       Kind::TimesTable,
       {},
       {kAllDan}},
      {"nominal: every times-table option",
       {"--drill", "times-table", "--dan", "6,7,8", "--order", "shuffle", "--weak-facts",
        "--problems", "12", "-o", "t.pdf"},
       Kind::TimesTable,
       {},
       {static_cast<std::uint16_t>(DanBit(6) | DanBit(7) | DanBit(8)), FactOrder::Shuffled, true,
        TimesTableLength::Twelve}},
      {"nominal: all facts on one sheet",
       {"-o", "t.pdf", "--problems", "all", "--order", "down", "--drill", "times-table"},
       Kind::TimesTable,
       {},
       {kAllDan, FactOrder::Down, false, TimesTableLength::AllFacts}},
  };
  // The last case gives -o and --drill after the other options, so the order of options does not
  // matter. The --json case succeeds without -o.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedMakeOptions parsed = ParseMakeOptions(c.arguments);
    ASSERT_TRUE(parsed.options) << parsed.error;
    ASSERT_TRUE(parsed.options->drill);
    EXPECT_EQ(parsed.options->drill->kind, c.kind);
    // Only the rules of the parsed kind are compared, so the other kind's rules are never checked.
    if (c.kind == Kind::Grid) {
      EXPECT_EQ(parsed.options->drill->grid, c.grid);
    } else {
      EXPECT_EQ(parsed.options->drill->table, c.table);
    }
  }
}

TEST(DrillOptions, RefusedWithTheOptionNamed) {
  // Each expected error is matched as a substring, so only the part that names the option is
  // fixed.
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string error;
  } cases[] = {
      {"robustness: unknown drill", {"--drill", "maze", "-o", "x.pdf"}, "--drill is one of"},
      {"robustness: size 7", {"--drill", "grid", "--size", "7", "-o", "x.pdf"}, "--size is one of"},
      {"robustness: mixed grid", {"--drill", "grid", "--op", "mixed", "-o", "x.pdf"}, "--op mixed"},
      {"robustness: 段 10", {"--drill", "times-table", "--dan", "1,10", "-o", "x.pdf"}, "--dan"},
      {"robustness: 段 twice", {"--drill", "times-table", "--dan", "6,6", "-o", "x.pdf"}, "--dan"},
      {"robustness: empty 段", {"--drill", "times-table", "--dan", "", "-o", "x.pdf"}, "--dan"},
      {"robustness: grid options on the times table",
       {"--drill", "times-table", "--left-handed", "-o", "x.pdf"},
       "--left-handed is not for --drill times-table"},
      {"robustness: times-table options on a grid",
       {"--drill", "grid", "--problems", "12", "-o", "x.pdf"},
       "--problems is not for --drill grid"},
      {"robustness: the sheets' options",
       {"--drill", "grid", "--digits", "2-2", "-o", "x.pdf"},
       "--digits is not for drills"},
      {"robustness: weights on all facts",
       {"--drill", "times-table", "--weak-facts", "--problems", "all", "-o", "x.pdf"},
       "--weak-facts does not go with --problems all"},
      {"robustness: days 0", {"--drill", "grid", "--days", "0", "-o", "x.pdf"}, "--days"},
      {"robustness: given twice", {"--drill", "grid", "--drill", "grid"}, "given twice"},
      {"robustness: no value", {"--drill", "grid", "--size"}, "--size needs a value"},
      {"robustness: a set's faults still found",
       {"--drill", "grid", "--sheets", "0", "-o", "x"},
       "--sheets"},
      {"robustness: no output", {"--drill", "grid"}, "-o FILE.pdf"},
      {"robustness: a drill and a code",
       {"--drill", "grid", "--code", "X", "-o", "x.pdf"},
       "--code carries the drill"},
      {"robustness: drill options without a drill",
       {"--size", "10", "-o", "x.pdf"},
       "unknown option '--size'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedMakeOptions parsed = ParseMakeOptions(c.arguments);
    // A refusal leaves options empty and puts the reason in error.
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

TEST(DrillOptions, HelpNamesThem) {
  const std::string_view usage = MakeUsage();
  // Each spelling must appear literally in the usage text, value placeholders such as LIST and N
  // included.
  for (std::string_view option : {"--drill grid|times-table", "--same-grid", "--record-sheet",
                                  "--dan LIST", "--weak-facts", "--days N", "--left-handed"}) {
    EXPECT_NE(usage.find(option), std::string_view::npos) << option;
  }
}

}  // namespace
}  // namespace tavimo

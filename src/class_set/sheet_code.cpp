#include "class_set/sheet_code.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "class_set/code_number.h"
#include "class_set/code_symbols.h"

namespace tavimo {

namespace {

using Number = CodeNumber;

constexpr std::size_t kDataSymbols = kSheetCodeSymbols - 1;

constexpr Number kCodeValues = Power(kCodeRadix, kDataSymbols);

// The sheet kind, problem count, operation and carry rule that the dialogs can apply together:
// column sheets hold 15 problems and no mixed operation, only + and − have a carry rule.
struct SheetKindAndRules {
  SheetKind kind;
  int problemsPerSheet;
  Operation operation;
  CarryRule carryRule;
};

constexpr std::size_t kKindAndRuleCount = 30;

constexpr std::array<SheetKindAndRules, kKindAndRuleCount> kKindsAndRules = [] {
  std::array<SheetKindAndRules, kKindAndRuleCount> table{};
  std::size_t next = 0;
  const std::array<std::pair<SheetKind, int>, 3> sheets{
      {{SheetKind::Normal, 15}, {SheetKind::Normal, 12}, {SheetKind::Column, 15}}};
  for (const auto& [kind, problems] : sheets) {
    for (Operation operation : {Operation::Addition, Operation::Subtraction, Operation::Either,
                                Operation::Multiplication, Operation::Division}) {
      if (kind == SheetKind::Column && operation == Operation::Either) continue;
      table[next++] = {kind, problems, operation, CarryRule::Mixed};
      if (HasCarryRule(operation)) {
        table[next++] = {kind, problems, operation, CarryRule::None};
        table[next++] = {kind, problems, operation, CarryRule::Required};
      }
    }
  }
  // Not a reachable throw: a table of another size fails to compile.
  if (next != kKindAndRuleCount) throw std::logic_error("the table of kinds and rules is off");
  return table;
}();

// The digit-count pairs 1 .. 9, then every free range minimum ≤ maximum within 0 .. 9999.
constexpr Number kDigitPairs = 9;
constexpr Number kOperandValues = 10000;
constexpr Number kRanges = kDigitPairs + kOperandValues * (kOperandValues + 1) / 2;
constexpr Number kChoiceValues = 8;

constexpr Number kSettingsValues = kRanges * kKindsAndRules.size() * kChoiceValues;
static_assert(kSeedCount == kCodeValues / (kSettingsValues * kMaxSheets),
              "the seeds are what the code has room for");

// Free ranges with a smaller minimum come first.
constexpr Number FreeRangesBefore(Number minimum) {
  return minimum * kOperandValues - minimum * (minimum - 1) / 2;
}

Number RangeIndex(const ClassSetSettings& s) {
  if (s.rangeMode != kRangeFree) return static_cast<Number>(s.rangeMode - 1);
  const auto minimum = static_cast<Number>(s.minimum);
  return kDigitPairs + FreeRangesBefore(minimum) + static_cast<Number>(s.maximum) - minimum;
}

void ReadRangeIndex(Number index, ClassSetSettings& s) {
  if (index < kDigitPairs) {
    s.rangeMode = static_cast<int>(index) + 1;
    return;
  }
  index -= kDigitPairs;
  Number minimum = 0;
  while (FreeRangesBefore(minimum + 1) <= index) ++minimum;
  s.rangeMode = kRangeFree;
  s.minimum = static_cast<int>(minimum);
  s.maximum = static_cast<int>(minimum + index - FreeRangesBefore(minimum));
}

Number KindAndRulesIndex(const ClassSetSettings& s) {
  for (std::size_t i = 0; i < kKindsAndRules.size(); ++i) {
    const SheetKindAndRules& entry = kKindsAndRules[i];
    if (entry.kind == s.kind && entry.problemsPerSheet == s.problemsPerSheet &&
        entry.operation == s.operation && entry.carryRule == s.carryRule) {
      return i;
    }
  }
  throw std::invalid_argument("settings that no dialog applies have no sheet code");
}

Number ChoicesIndex(const SetChoices& c) {
  return Number{c.noRepeatOnSheet} | Number{c.noRepeatInSet} << 1 |
         Number{c.noTrivialProblems} << 2;
}

SetChoices ChoicesOf(Number index) {
  return {(index & 1) != 0, (index & 2) != 0, (index & 4) != 0};
}

constexpr CodeSpread kSpread(kCodeValues, kCodeValues / 3);
static_assert(kSpread.IsOneToOne());

// The problem choices of a long code, beside the thirteen data symbols: the remainder rule, the
// check line, and a bit for each problem type. 0, every choice at its default, is never written.
constexpr std::size_t kChoiceSymbols = kLongSheetCodeSymbols - kSheetCodeSymbols;
constexpr Number kRemainderRules = 3;
constexpr Number kProblemTypeCount = 6;
constexpr Number kProblemChoiceValues = kRemainderRules * 2 << kProblemTypeCount;
static_assert(kProblemChoiceValues <= Power(kCodeRadix, kChoiceSymbols),
              "the choices fit their symbols");

bool CodeCarries(const ProblemChoices& c) {
  ProblemChoices carried;
  carried.remainder = c.remainder;
  carried.checkLine = c.checkLine;
  carried.types = c.types;
  return c == carried;
}

Number ProblemChoicesIndex(const ProblemChoices& c) {
  Number types = 0;
  for (ProblemType type : c.types) types |= Number{1} << static_cast<int>(type);
  return static_cast<Number>(c.remainder) + kRemainderRules * (Number{c.checkLine} + 2 * types);
}

ProblemChoices ProblemChoicesOf(Number index) {
  ProblemChoices c;
  c.remainder = static_cast<RemainderRule>(index % kRemainderRules);
  index /= kRemainderRules;
  c.checkLine = index % 2 != 0;
  const Number types = index / 2;
  for (Number type = 0; type < kProblemTypeCount; ++type) {
    if ((types >> type & 1) != 0) c.types.push_back(static_cast<ProblemType>(type));
  }
  return c;
}

// Least significant first: the place, the range, the kind and rules, the choices, the seed.
Number Pack(const SheetCodeFields& f) {
  Number value = f.seed;
  value = value * kChoiceValues + ChoicesIndex(f.choices);
  value = value * kKindsAndRules.size() + KindAndRulesIndex(f.settings);
  value = value * kRanges + RangeIndex(f.settings);
  return value * kMaxSheets + static_cast<Number>(f.place - 1);
}

SheetCodeFields Unpack(Number value) {
  SheetCodeFields f;
  f.place = static_cast<int>(value % kMaxSheets) + 1;
  value /= kMaxSheets;
  ReadRangeIndex(value % kRanges, f.settings);
  value /= kRanges;
  const SheetKindAndRules& rules = kKindsAndRules[value % kKindsAndRules.size()];
  f.settings.kind = rules.kind;
  f.settings.problemsPerSheet = rules.problemsPerSheet;
  f.settings.operation = rules.operation;
  f.settings.carryRule = rules.carryRule;
  value /= kKindsAndRules.size();
  f.choices = ChoicesOf(value % kChoiceValues);
  f.seed = value / kChoiceValues;
  return f;
}

}  // namespace

std::string SheetCode(const SheetCodeFields& fields) {
  if (fields.settings.Validate()) {
    throw std::invalid_argument("the settings are none that a dialog applies");
  }
  if (fields.seed >= kSeedCount) throw std::invalid_argument("the seed is beyond the code's room");
  if (fields.place < 1 || fields.place > kMaxSheets) {
    throw std::invalid_argument("the place is beyond the largest set");
  }
  const ProblemChoices& choices = fields.settings.problemChoices;
  if (!CodeCarries(choices)) throw std::invalid_argument("a code carries no such choices");
  std::vector<int> symbols = CodeSymbolsOf(kSpread.Spread(Pack(fields)), kDataSymbols);
  if (!choices.IsDefault()) {
    const std::vector<int> more = CodeSymbolsOf(ProblemChoicesIndex(choices), kChoiceSymbols);
    symbols.insert(symbols.end(), more.begin(), more.end());
  }
  return WriteCodeSymbols(symbols);
}

ReadSheetCodeResult ReadSheetCode(std::string_view typed) {
  TypedCodeSymbols symbols = ReadCodeSymbols(typed, kDataSymbols);
  if (symbols.fault.kind == CodeFault::Kind::WrongLength &&
      symbols.fault.symbols == kLongSheetCodeSymbols) {
    symbols = ReadCodeSymbols(typed, kLongSheetCodeSymbols - 1);
  }
  if (symbols.fault.kind != CodeFault::Kind::None) return {std::nullopt, symbols.fault};
  ProblemChoices choices;
  if (symbols.data.size() > kDataSymbols) {
    const std::vector<int> more(symbols.data.begin() + kDataSymbols, symbols.data.end());
    const Number index = CodeNumberOf(more);
    if (index == 0 || index >= kProblemChoiceValues) {
      return {std::nullopt, {CodeFault::Kind::NamesNoSheet, {}, 0}};
    }
    choices = ProblemChoicesOf(index);
    symbols.data.resize(kDataSymbols);
  }
  const Number value = kSpread.Unspread(CodeNumberOf(symbols.data));
  if (value / (kSettingsValues * kMaxSheets) >= kSeedCount) {
    // The code checks, but names no sheet.
    return {std::nullopt, {CodeFault::Kind::NamesNoSheet, {}, 0}};
  }
  SheetCodeFields fields = Unpack(value);
  fields.settings.problemChoices = std::move(choices);
  if (fields.settings.Validate()) {
    // The code checks, but names settings that no dialog applies.
    return {std::nullopt, {CodeFault::Kind::NamesNoSheet, {}, 0}};
  }
  return {fields, {}};
}

}  // namespace tavimo

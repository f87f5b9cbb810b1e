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
  int carryMode;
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
      const int lastCarry = HasCarryRule(operation) ? kCarryRequired : kCarryMixed;
      for (int carry = kCarryMixed; carry <= lastCarry; ++carry) {
        table[next++] = {kind, problems, operation, carry};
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
        entry.operation == s.operation && entry.carryMode == s.carryMode) {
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
  f.settings.carryMode = rules.carryMode;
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
  return WriteCodeSymbols(CodeSymbolsOf(kSpread.Spread(Pack(fields)), kDataSymbols));
}

ReadSheetCodeResult ReadSheetCode(std::string_view typed) {
  const TypedCodeSymbols symbols = ReadCodeSymbols(typed, kDataSymbols);
  if (symbols.fault.kind != CodeFault::Kind::None) return {std::nullopt, symbols.fault};
  const Number value = kSpread.Unspread(CodeNumberOf(symbols.data));
  if (value / (kSettingsValues * kMaxSheets) >= kSeedCount) {
    // The code checks, but names no sheet.
    return {std::nullopt, {CodeFault::Kind::NamesNoSheet, {}, 0}};
  }
  SheetCodeFields fields = Unpack(value);
  if (fields.settings.Validate()) {
    // The code checks, but names settings that no dialog applies.
    return {std::nullopt, {CodeFault::Kind::NamesNoSheet, {}, 0}};
  }
  return {fields, {}};
}

}  // namespace tavimo

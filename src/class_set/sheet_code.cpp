/*
 * Converts a sheet's settings, set choices, seed and place into a typed code and back. Pack folds
 * the fields into one mixed-radix number, place lowest and seed highest, and kSpread scrambles it
 * one-to-one before it becomes the data symbols. Problem choices away from their defaults append
 * an index for the remainder rule, check line and types, then, when a number has its own range, a
 * mark and a range index for each. ReadSheetCode undoes each step in reverse and refuses values
 * that name no seed or fail Validate.
 */
#include "class_set/sheet_code.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "class_set/code_number.h"
#include "class_set/code_symbols.h"

namespace tavimo {

namespace {

using Number = CodeNumber;

constexpr std::size_t kDataSymbols = kSheetCodeSymbols - 1;

// Every number the data symbols can write; Pack stays below it because the static_assert ties
// kSeedCount to the room left after settings and places.
constexpr Number kCodeValues = Power(kCodeRadix, kDataSymbols);

// The sheet kind, problem count, operation and carry rule that the dialogs can apply together:
// column sheets hold 15 problems and no mixed operation, only + and − have a carry rule.
struct SheetKindAndRules {
  SheetKind kind;
  int problemsPerSheet;
  Operation operation;
  CarryRule carryRule;
};

// Each normal sheet size gives 11 entries, five operations plus None and Required for addition,
// subtraction and Either; column sheets skip Either and give 8: 11 + 11 + 8 = 30.
constexpr std::size_t kKindAndRuleCount = 30;

// An entry's position is the index a code stores, so reordering or inserting entries changes what
// every existing code decodes to.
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
// Nine digit-count pairs plus 10000 × 10001 / 2 = 50,005,000 free ranges, one per minimum ≤
// maximum: 50,005,009 range indices.
constexpr Number kRanges = kDigitPairs + kOperandValues * (kOperandValues + 1) / 2;
constexpr Number kChoiceValues = 8;

constexpr Number kSettingsValues = kRanges * kKindsAndRules.size() * kChoiceValues;
static_assert(kSeedCount == kCodeValues / (kSettingsValues * kMaxSheets),
              "the seeds are what the code has room for");

// Free ranges with a smaller minimum come first.
constexpr Number FreeRangesBefore(Number minimum) {
  // Minimum j has the 10000 − j ranges j .. 9999, so the blocks before minimum m sum to m·10000 −
  // m(m−1)/2: FreeRangesBefore(1) = 10000, FreeRangesBefore(2) = 19999.
  return minimum * kOperandValues - minimum * (minimum - 1) / 2;
}

Number RangeIndex(const ClassSetSettings& s) {
  if (s.rangeMode != kRangeFree) return static_cast<Number>(s.rangeMode - 1);
  const auto minimum = static_cast<Number>(s.minimum);
  // Minimum 2, maximum 5: 9 + 19999 + 3 = 20011.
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
  // Bit 0 is no repeat on a sheet, bit 1 no repeat in the set, bit 2 no trivial problems;
  // ChoicesOf fills SetChoices's members positionally from the same bits.
  return Number{c.noRepeatOnSheet} | Number{c.noRepeatInSet} << 1 |
         Number{c.noTrivialProblems} << 2;
}

SetChoices ChoicesOf(Number index) {
  return {(index & 1) != 0, (index & 2) != 0, (index & 4) != 0};
}

// Spread must be one-to-one over every data value, else two sheets could share a code; the
// static_assert checks that when compiling.
constexpr CodeSpread kSpread(kCodeValues, kCodeValues / 3);
static_assert(kSpread.IsOneToOne());

// The problem choices of a long code, beside the thirteen data symbols: the remainder rule, the
// check line, and a bit for each problem type. 0, every choice at its default, is never written.
constexpr std::size_t kChoiceSymbols = kLongSheetCodeSymbols - kSheetCodeSymbols;
constexpr Number kRemainderRules = 3;
constexpr Number kProblemTypeCount = 6;
// Multiplication binds before the shift: (3 × 2) << 6 = 384, one past the largest index 2 + 3 × (1
// + 2 × 63) = 383.
constexpr Number kProblemChoiceValues = kRemainderRules * 2 << kProblemTypeCount;
static_assert(kProblemChoiceValues <= Power(kCodeRadix, kChoiceSymbols),
              "the choices fit their symbols");

bool CodeCarries(const ProblemChoices& c) {
  // Neither of these choices has a place in the choice index, so SheetCode refuses settings that
  // set them.
  return !c.noRepeatOnSheet && !c.noTrivialProblems;
}

bool HasBounds(const ProblemChoices& c) {
  return c.firstNumber || c.secondNumber || c.answer;
}

Number ProblemChoicesIndex(const ProblemChoices& c) {
  Number types = 0;
  for (ProblemType type : c.types) types |= Number{1} << static_cast<int>(type);
  // Remainder lowest, then the check line, then one bit per type: remainder 1, check line on,
  // types 0 and 2 give 1 + 3 × (1 + 2 × 5) = 34; a repeated type sets its bit once.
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

// Each number's own range and the answer's, after the choices: a mark whose bits say which of
// them the sheet has, then each of them in that order as a free range is numbered.
constexpr std::array<std::optional<NumberBounds> ProblemChoices::*, 3> kBoundsOfCode{
    &ProblemChoices::firstNumber, &ProblemChoices::secondNumber, &ProblemChoices::answer};
constexpr Number kBoundsValues = kOperandValues * (kOperandValues + 1) / 2;
static_assert(kBoundsValues <= Power(kCodeRadix, kSymbolsPerBounds), "a range fits its symbols");

Number BoundsIndex(const NumberBounds& bounds) {
  const auto minimum = static_cast<Number>(bounds.minimum);
  return FreeRangesBefore(minimum) + static_cast<Number>(bounds.maximum) - minimum;
}

NumberBounds BoundsOf(Number index) {
  Number minimum = 0;
  while (FreeRangesBefore(minimum + 1) <= index) ++minimum;
  return {static_cast<int>(minimum), static_cast<int>(minimum + index - FreeRangesBefore(minimum))};
}

// The mark's bit i tells whether member i of kBoundsOfCode is set, and the ranges that follow keep
// that order, so ReadBoundsSymbols can read them back.
std::vector<int> BoundsSymbolsOf(const ProblemChoices& c) {
  Number mark = 0;
  std::vector<int> symbols;
  for (std::size_t i = 0; i < kBoundsOfCode.size(); ++i) {
    const std::optional<NumberBounds>& bounds = c.*kBoundsOfCode[i];
    if (!bounds) continue;
    mark |= Number{1} << i;
    const std::vector<int> more = CodeSymbolsOf(BoundsIndex(*bounds), kSymbolsPerBounds);
    symbols.insert(symbols.end(), more.begin(), more.end());
  }
  std::vector<int> marked = CodeSymbolsOf(mark, kBoundsMarkSymbols);
  marked.insert(marked.end(), symbols.begin(), symbols.end());
  return marked;
}

// The ranges the symbols after the choices carry into c: false when they carry none, or more or
// fewer than their mark says, or a number no range has.
bool ReadBoundsSymbols(std::span<const int> symbols, ProblemChoices& c) {
  if (symbols.size() < kBoundsMarkSymbols) return false;
  const Number mark = CodeNumberOf(symbols.first(kBoundsMarkSymbols));
  symbols = symbols.subspan(kBoundsMarkSymbols);
  // A mark of 0 is never written, since bounds are appended only when some range is set, and one
  // of 8 or more names a range that does not exist.
  if (mark == 0 || mark >= Number{1} << kBoundsOfCode.size()) return false;
  for (std::size_t i = 0; i < kBoundsOfCode.size(); ++i) {
    if ((mark >> i & 1) == 0) continue;
    if (symbols.size() < kSymbolsPerBounds) return false;
    const Number index = CodeNumberOf(symbols.first(kSymbolsPerBounds));
    if (index >= kBoundsValues) return false;
    c.*kBoundsOfCode[i] = BoundsOf(index);
    symbols = symbols.subspan(kSymbolsPerBounds);
  }
  return symbols.empty();
}

// Least significant first: the place, the range, the kind and rules, the choices, the seed.
Number Pack(const SheetCodeFields& f) {
  // Each step multiplies by the count of the next field's values, so Unpack takes them back with %
  // and / from the place up; both must keep the fields in mirrored order.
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

std::size_t NearestCodeLength(std::size_t typedSymbols) {
  std::size_t nearest = kSheetCodeLengths.front();
  for (std::size_t length : kSheetCodeLengths) {
    const auto distance = [typedSymbols](std::size_t l) {
      return l > typedSymbols ? l - typedSymbols : typedSymbols - l;
    };
    // Only a strictly nearer length replaces the current one, so a tie keeps the length listed
    // first.
    if (distance(length) < distance(nearest)) nearest = length;
  }
  return nearest;
}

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
  // The reader takes any symbols past the data as this index and any past that as ranges, so this
  // order must match it.
  if (!choices.IsDefault()) {
    const std::vector<int> more = CodeSymbolsOf(ProblemChoicesIndex(choices), kChoiceSymbols);
    symbols.insert(symbols.end(), more.begin(), more.end());
  }
  if (HasBounds(choices)) {
    const std::vector<int> more = BoundsSymbolsOf(choices);
    symbols.insert(symbols.end(), more.begin(), more.end());
  }
  return WriteCodeSymbols(symbols);
}

ReadSheetCodeResult ReadSheetCode(std::string_view typed) {
  TypedCodeSymbols symbols = ReadCodeSymbols(typed, kDataSymbols);
  // A longer code first fails as the wrong length; when its length is one of the code lengths, it
  // is read again expecting one symbol fewer, as kDataSymbols is to kSheetCodeSymbols.
  if (symbols.fault.kind == CodeFault::Kind::WrongLength &&
      std::find(kSheetCodeLengths.begin(), kSheetCodeLengths.end(), symbols.fault.symbols) !=
          kSheetCodeLengths.end()) {
    symbols = ReadCodeSymbols(typed, symbols.fault.symbols - 1);
  }
  if (symbols.fault.kind != CodeFault::Kind::None) return {std::nullopt, symbols.fault};
  ProblemChoices choices;
  if (symbols.data.size() > kDataSymbols) {
    const std::span<const int> more(symbols.data);
    const Number index = CodeNumberOf(more.subspan(kDataSymbols, kChoiceSymbols));
    const bool bounded = more.size() > kDataSymbols + kChoiceSymbols;
    // An index of 0 with no ranges is a default the writer leaves out, so it is refused to keep
    // one code per sheet; 384 or more names no choices.
    if ((index == 0 && !bounded) || index >= kProblemChoiceValues) {
      return {std::nullopt, {CodeFault::Kind::NamesNoSheet, {}, 0}};
    }
    choices = ProblemChoicesOf(index);
    if (bounded && !ReadBoundsSymbols(more.subspan(kDataSymbols + kChoiceSymbols), choices)) {
      return {std::nullopt, {CodeFault::Kind::NamesNoSheet, {}, 0}};
    }
    symbols.data.resize(kDataSymbols);
  }
  const Number value = kSpread.Unspread(CodeNumberOf(symbols.data));
  // Data values from kSeedCount × kSettingsValues × kMaxSheets up to kCodeValues − 1 pass the
  // check but hold a seed the writer never uses.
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

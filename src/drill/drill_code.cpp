#include "drill/drill_code.h"

#include <stdexcept>
#include <vector>

#include "class_set/code_number.h"
#include "class_set/sheet_code.h"

namespace tavimo {

namespace {

using Number = CodeNumber;

constexpr std::size_t kDataSymbols = kDrillCodeSymbols - 1;

constexpr Number kCodeValues = Power(kCodeRadix, kDataSymbols);
constexpr Number kPlaces = kMaxSheets;
constexpr Number kOperations = 4;
constexpr Number kSizes = std::size(kGridSizes);
constexpr Number kGridValues = kSeedCount * kOperations * kSizes * 2 * kPlaces;
constexpr Number kDanSets = kAllDan;  // every non-empty set of 1 .. 9
constexpr Number kOrders = 3;
constexpr Number kLengths = 3;
constexpr Number kTableValues = kSeedCount * kDanSets * kOrders * 2 * kLengths * kPlaces;
// Division grids of one-digit quotients came after the first two kinds and follow them, so that
// every code printed before reads as it did: a division code of the first range remakes a grid
// of the first rule (DivisionEdges::ExactMultiples). The division grids of ten with eight columns
// came last and have the last range, so that a ten-grid's code of the range before remakes the
// ten columns it was printed with (DivisionEdges::RepeatedDivisors).
constexpr Number kDivisionGridValues = kSeedCount * kSizes * 2 * kPlaces;
constexpr Number kDivisionGridsFrom = kGridValues + kTableValues;
constexpr Number kTenDivisionGridValues = kSeedCount * 2 * kPlaces;
constexpr Number kTenDivisionGridsFrom = kDivisionGridsFrom + kDivisionGridValues;
static_assert(kTenDivisionGridsFrom + kTenDivisionGridValues <= kCodeValues,
              "every drill sheet has a code");

// A grid's operation by its place in the code; Either has none.
constexpr Operation kGridOperations[] = {Operation::Addition, Operation::Subtraction,
                                         Operation::Multiplication, Operation::Division};

template <typename T, std::size_t N>
Number IndexIn(const T (&table)[N], T value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i] == value) return i;
  }
  throw std::invalid_argument("a value the code has no room for");
}

constexpr FactOrder kOrdersInCode[] = {FactOrder::Up, FactOrder::Down, FactOrder::Shuffled};
constexpr TimesTableLength kLengthsInCode[] = {TimesTableLength::Fifteen, TimesTableLength::Twelve,
                                               TimesTableLength::AllFacts};

// Shifted otherwise than the class sets' codes, so that the two kinds spread apart.
constexpr CodeSpread kSpread(kCodeValues, kCodeValues / 7);
static_assert(kSpread.IsOneToOne());

// Where a division grid's code lies: the grids of ten by the rule of today in the last range,
// every other grid of one-digit quotients (the rule before made its grids of eight or fewer as
// today's) in the range before, and the exact grids among the other operations'.
enum class DivisionRange { WithTheOthers, OneDigitQuotients, TenOfEightColumns };

DivisionRange DivisionRangeOf(const GridRules& rules) {
  if (rules.operation != Operation::Division || rules.division == DivisionEdges::ExactMultiples)
    return DivisionRange::WithTheOthers;
  if (rules.size == GridSize::Ten && rules.division == DivisionEdges::OneDigitQuotients)
    return DivisionRange::TenOfEightColumns;
  return DivisionRange::OneDigitQuotients;
}

// Every grid's code holds its hand and its number in the set lowest, under what else it holds.
Number WithHandAndNumber(Number value, const GridCodeFields& f) {
  value = value * 2 + (f.leftHanded ? 1 : 0);
  return value * kPlaces + static_cast<Number>(f.gridNumber - 1);
}

// Reads the hand and the number back into f; the rest of the value.
Number TakeHandAndNumber(Number value, GridCodeFields& f) {
  f.gridNumber = static_cast<int>(value % kPlaces) + 1;
  value /= kPlaces;
  f.leftHanded = value % 2 == 1;
  return value / 2;
}

Number Pack(const GridCodeFields& f) {
  if (f.rules.operation == Operation::Either)
    throw std::invalid_argument("a grid has one operation");
  Number value = f.seed;
  switch (DivisionRangeOf(f.rules)) {
    case DivisionRange::TenOfEightColumns:
      return kTenDivisionGridsFrom + WithHandAndNumber(value, f);
    case DivisionRange::OneDigitQuotients:
      value = value * kSizes + IndexIn(kGridSizes, f.rules.size);
      return kDivisionGridsFrom + WithHandAndNumber(value, f);
    case DivisionRange::WithTheOthers:
      break;
  }
  value = value * kOperations + IndexIn(kGridOperations, f.rules.operation);
  value = value * kSizes + IndexIn(kGridSizes, f.rules.size);
  return WithHandAndNumber(value, f);
}

Number Pack(const TimesTableCodeFields& f) {
  if (!Valid(f.rules)) throw std::invalid_argument("no times-table sheet of these rules");
  Number value = f.seed;
  value = value * kDanSets + static_cast<Number>(f.rules.dan - 1);
  value = value * kOrders + IndexIn(kOrdersInCode, f.rules.order);
  value = value * 2 + (f.rules.weakFacts ? 1 : 0);
  value = value * kLengths + IndexIn(kLengthsInCode, f.rules.length);
  return kGridValues + value * kPlaces + static_cast<Number>(f.place - 1);
}

GridCodeFields UnpackGrid(Number value) {
  GridCodeFields f;
  value = TakeHandAndNumber(value, f);
  f.rules.size = kGridSizes[value % kSizes];
  value /= kSizes;
  f.rules.operation = kGridOperations[value % kOperations];
  if (f.rules.operation == Operation::Division) f.rules.division = DivisionEdges::ExactMultiples;
  f.seed = value / kOperations;
  return f;
}

// A ten-grid of this range was printed with ten columns.
GridCodeFields UnpackDivisionGrid(Number value) {
  GridCodeFields f;
  f.rules.operation = Operation::Division;
  value = TakeHandAndNumber(value, f);
  f.rules.size = kGridSizes[value % kSizes];
  if (f.rules.size == GridSize::Ten) f.rules.division = DivisionEdges::RepeatedDivisors;
  f.seed = value / kSizes;
  return f;
}

GridCodeFields UnpackTenDivisionGrid(Number value) {
  GridCodeFields f;
  f.rules.operation = Operation::Division;
  f.rules.size = GridSize::Ten;
  f.seed = TakeHandAndNumber(value, f);
  return f;
}

TimesTableCodeFields UnpackTable(Number value) {
  TimesTableCodeFields f;
  f.place = static_cast<int>(value % kPlaces) + 1;
  value /= kPlaces;
  f.rules.length = kLengthsInCode[value % kLengths];
  value /= kLengths;
  f.rules.weakFacts = value % 2 == 1;
  value /= 2;
  f.rules.order = kOrdersInCode[value % kOrders];
  value /= kOrders;
  f.rules.dan = static_cast<std::uint16_t>(value % kDanSets + 1);
  f.seed = value / kDanSets;
  return f;
}

int PlaceOf(const DrillCodeFields& fields) {
  if (const auto* grid = std::get_if<GridCodeFields>(&fields)) return grid->gridNumber;
  return std::get<TimesTableCodeFields>(fields).place;
}

std::uint64_t SeedOf(const DrillCodeFields& fields) {
  if (const auto* grid = std::get_if<GridCodeFields>(&fields)) return grid->seed;
  return std::get<TimesTableCodeFields>(fields).seed;
}

}  // namespace

std::string DrillCode(const DrillCodeFields& fields) {
  if (SeedOf(fields) >= kSeedCount)
    throw std::invalid_argument("the seed is beyond the code's room");
  if (PlaceOf(fields) < 1 || PlaceOf(fields) > kMaxSheets) {
    throw std::invalid_argument("the place is beyond the largest set");
  }
  const Number value = std::visit([](const auto& f) { return Pack(f); }, fields);
  return WriteCodeSymbols(CodeSymbolsOf(kSpread.Spread(value), kDataSymbols));
}

std::optional<DrillCodeFields> ReadDrillCode(std::string_view typed) {
  const TypedCodeSymbols symbols = ReadCodeSymbols(typed, kDataSymbols);
  if (symbols.fault.kind != CodeFault::Kind::None) return std::nullopt;
  const Number value = kSpread.Unspread(CodeNumberOf(symbols.data));
  if (value < kGridValues) return UnpackGrid(value);
  if (value < kDivisionGridsFrom) return UnpackTable(value - kGridValues);
  if (value < kTenDivisionGridsFrom) return UnpackDivisionGrid(value - kDivisionGridsFrom);
  if (value < kTenDivisionGridsFrom + kTenDivisionGridValues)
    return UnpackTenDivisionGrid(value - kTenDivisionGridsFrom);
  return std::nullopt;
}

}  // namespace tavimo

#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/operation.h"
#include "core/sheet_kind.h"

namespace tavimo {

// A range of the settings that gives the number of digits of each operand: range mode 1 to 9 of
// the state, in the order the dialogs show them.
struct DigitPair {
  int rangeMode = 0;
  int firstDigits = 0;
  int secondDigits = 0;
};

inline constexpr std::array<DigitPair, 9> kDigitPairs{{{1, 1, 2},
                                                       {2, 2, 1},
                                                       {3, 2, 2},
                                                       {4, 2, 3},
                                                       {5, 3, 2},
                                                       {6, 3, 3},
                                                       {7, 3, 4},
                                                       {8, 4, 3},
                                                       {9, 4, 4}}};

// The pair of a range mode; nothing for the free range (0) and any other number.
std::optional<DigitPair> DigitPairOf(int rangeMode);

// As the dialogs show it, "3桁－4桁".
std::u16string DigitPairCaption(const DigitPair& pair);

// As the command line spells it, "3-4".
std::string DigitPairName(const DigitPair& pair);

// Why a pair is closed to an operation on a kind of sheet.
enum class PairClosure {
  Open,
  ShorterFirst,    // the first number is the shorter, where the operation needs the larger first
  DivisorTooLong,  // a column division whose divisor has more digits than fit left of the bracket
};
PairClosure ClosureOf(const DigitPair& pair, Operation operation, SheetKind kind);

}  // namespace tavimo

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavimo {

// Integer fields are 16-bit and Long fields 32-bit signed, as the sheets have always stored them.
using Integer = std::int16_t;
using Long = std::int32_t;

// Problem numbers run from 1 to 15; index 0 of the per-problem tables is never used.
inline constexpr int kColumnTableSize = 16;

// The one record of the run: applied settings, the problem being made, both sheet texts and the
// bookkeeping that column sheets need to take problems back. Fields are in declaration order.
struct WorksheetState {
  Long OperandA = 0;
  Long OperandB = 0;
  Long ResultValue = 0;
  Integer RangeMin = 0;
  Integer RangeSpan = 0;
  Integer OpKind = 0;
  Integer CarryMode = 0;
  std::u16string DigitA1;
  std::u16string DigitB1;
  std::u16string DigitA10;
  std::u16string DigitB10;
  std::u16string DigitA100;
  std::u16string DigitB100;
  std::u16string DigitA1000;
  std::u16string DigitB1000;
  std::u16string LenA;
  std::u16string LenB;
  Integer OpChoice = 0;
  std::u16string ProblemText;
  std::u16string AnswerText;
  std::array<std::u16string, kColumnTableSize> SavedProblemText{};
  Integer ProblemCount = 0;
  std::u16string PrintTitle;
  Integer RangeMode = 0;
  Integer ProblemLimit = 0;
  std::array<Integer, kColumnTableSize> ColA{};
  std::array<Integer, kColumnTableSize> ColB{};
  std::array<Integer, kColumnTableSize> ColWidth{};
  std::array<Integer, kColumnTableSize> ColSlackA{};
  std::array<Integer, kColumnTableSize> ColSlackB{};
  std::array<Integer, kColumnTableSize> ColPadA{};
  std::array<Integer, kColumnTableSize> ColPadB{};
  Integer UndoFloor = 0;

  bool operator==(const WorksheetState&) const = default;
};

// Codes of OpKind.
inline constexpr Integer kOpNone = 0;
inline constexpr Integer kOpAdd = 1;
inline constexpr Integer kOpSubtract = 2;
inline constexpr Integer kOpMultiply = 3;
inline constexpr Integer kOpDivide = 4;

// Whether OpKind names one of the four operations (0 means nothing has been applied yet).
constexpr bool IsKnownOperation(Integer opKind) {
  return opKind >= kOpAdd && opKind <= kOpDivide;
}

// Codes of OpChoice.
inline constexpr Integer kChoiceFixed = 1;
inline constexpr Integer kChoiceRandomAddSubtract = 2;

// Codes of CarryMode.
inline constexpr Integer kCarryMixed = 1;
inline constexpr Integer kCarryNone = 2;
inline constexpr Integer kCarryRequired = 3;

// RangeMode 0 is the free minimum/maximum range; 1 to 9 are the digit-count pairs.
inline constexpr Integer kRangeFree = 0;

// The fields that one problem writes, so that a press that finds no problem can leave them as
// they were.
struct CurrentProblem {
  Long OperandA, OperandB, ResultValue;
  Integer OpKind;
  std::u16string DigitA1, DigitB1, DigitA10, DigitB10, DigitA100, DigitB100, DigitA1000, DigitB1000,
      LenA, LenB;
};

CurrentProblem SaveCurrentProblem(const WorksheetState& state);
void RestoreCurrentProblem(WorksheetState& state, const CurrentProblem& saved);

}  // namespace tavimo

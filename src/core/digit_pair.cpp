/*
 * Looks up, writes and checks the digit pairs of kDigitPairs. A range mode finds its pair; the
 * pair gives its dialog caption and its command-line name; ClosureOf decides whether an operation
 * may use the pair on a kind of sheet.
 */
#include "core/digit_pair.h"

#include "core/column_divisor.h"

namespace tavimo {

std::optional<DigitPair> DigitPairOf(int rangeMode) {
  for (const DigitPair& pair : kDigitPairs) {
    if (pair.rangeMode == rangeMode) return pair;
  }
  return std::nullopt;
}

std::u16string DigitPairCaption(const DigitPair& pair) {
  // Digit counts run from 1 to 4, so a single character u'0' + count writes each one.
  const auto digits = [](int count) { return std::u16string{static_cast<char16_t>(u'0' + count)}; };
  return digits(pair.firstDigits) + u"桁－" + digits(pair.secondDigits) + u"桁";
}

std::string DigitPairName(const DigitPair& pair) {
  return std::to_string(pair.firstDigits) + "-" + std::to_string(pair.secondDigits);
}

PairClosure ClosureOf(const DigitPair& pair, Operation operation, SheetKind kind) {
  // This test runs before the divisor test, so a pair that fails both reports ShorterFirst.
  if (NeedsLargerFirst(operation) && pair.firstDigits < pair.secondDigits) {
    return PairClosure::ShorterFirst;
  }
  if (operation == Operation::Division && kind == SheetKind::Column &&
      pair.secondDigits > kColumnDivisorDigits) {
    return PairClosure::DivisorTooLong;
  }
  return PairClosure::Open;
}

}  // namespace tavimo

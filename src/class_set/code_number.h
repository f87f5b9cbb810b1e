#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "class_set/code_symbols.h"

namespace tavimo {

// A code's data is one number below kCodeRadix to the power of its data symbols, written in those
// symbols most significant first.
using CodeNumber = std::uint64_t;

constexpr CodeNumber Power(CodeNumber base, std::size_t exponent) {
  CodeNumber result = 1;
  for (std::size_t i = 0; i < exponent; ++i) result *= base;
  return result;
}

constexpr CodeNumber MultiplyModulo(CodeNumber a, CodeNumber b, CodeNumber modulus) {
  CodeNumber product = 0;
  for (a %= modulus; b > 0; b >>= 1) {
    if (b & 1) product = (product + a) % modulus;
    a = (a + a) % modulus;
  }
  return product;
}

constexpr CodeNumber InverseModulo(CodeNumber value, CodeNumber modulus) {
  std::int64_t t = 0, nextT = 1;
  auto r = static_cast<std::int64_t>(modulus), nextR = static_cast<std::int64_t>(value);
  while (nextR != 0) {
    const std::int64_t q = r / nextR;
    t = std::exchange(nextT, t - q * nextT);
    r = std::exchange(nextR, r - q * nextR);
  }
  return static_cast<CodeNumber>(t < 0 ? t + static_cast<std::int64_t>(modulus) : t);
}

// Neighbouring sheets would otherwise have codes that differ in a symbol or two, which pupils and
// teachers mix up; multiplying by a unit modulo the code's range, then shifting, spreads every
// change over the whole code and stays one to one.
class CodeSpread {
 public:
  constexpr CodeSpread(CodeNumber values, CodeNumber shift)
      : values_(values),
        factor_(0x2545f4914f6cdd1dULL % values),
        inverse_(InverseModulo(factor_, values)),
        shift_(shift) {}

  constexpr bool IsOneToOne() const { return MultiplyModulo(factor_, inverse_, values_) == 1; }
  constexpr CodeNumber Spread(CodeNumber value) const {
    return (MultiplyModulo(value, factor_, values_) + shift_) % values_;
  }
  constexpr CodeNumber Unspread(CodeNumber value) const {
    return MultiplyModulo((value + values_ - shift_) % values_, inverse_, values_);
  }

 private:
  CodeNumber values_;
  CodeNumber factor_;
  CodeNumber inverse_;
  CodeNumber shift_;
};

// The number as data symbols, most significant first.
inline std::vector<int> CodeSymbolsOf(CodeNumber value, std::size_t count) {
  std::vector<int> symbols(count);
  for (auto symbol = symbols.rbegin(); symbol != symbols.rend(); ++symbol) {
    *symbol = static_cast<int>(value % kCodeRadix);
    value /= kCodeRadix;
  }
  return symbols;
}

inline CodeNumber CodeNumberOf(std::span<const int> symbols) {
  CodeNumber value = 0;
  for (int symbol : symbols) value = value * kCodeRadix + static_cast<CodeNumber>(symbol);
  return value;
}

}  // namespace tavimo

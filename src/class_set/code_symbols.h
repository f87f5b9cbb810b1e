#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavimo {

// The symbols of sheet codes: no 0/O, 1/I/L, 2/Z, 5/S, 6/G, 8/B or U/V pair that the eye mixes
// up, and no Q, which sounds like 9 (きゅう) read aloud.
inline constexpr std::string_view kCodeAlphabet = "23456789ACDEFHJKMNPRTUWXY";
inline constexpr int kCodeRadix = static_cast<int>(kCodeAlphabet.size());

// The symbol that makes the weighted sum of all symbols 0 modulo the radix, the weights being
// powers of 2 (each a unit modulo 25, each twice the next). A single wrong symbol changes the sum
// by a weight times a difference below 25, a swap of two neighbours by a weight times their
// difference: neither is ever a multiple of 25.
int CheckSymbolOf(std::span<const int> data);

// The data symbols (0 .. kCodeRadix - 1) and their check symbol, in groups of four joined by
// hyphens: "K7AM-4XRT-2PWH-9C".
std::string WriteCodeSymbols(std::span<const int> data);

// The data symbols of a typed code, without its check symbol; lowercase letters, spaces and
// hyphens are accepted, and their full-width forms as a Japanese input method types them (the
// hyphen also as ー or −). On failure, error says why and data is empty.
struct TypedCodeSymbols {
  std::vector<int> data;
  std::string error;
};

TypedCodeSymbols ReadCodeSymbols(std::string_view typed, std::size_t dataLength);

}  // namespace tavimo

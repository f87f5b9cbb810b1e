#pragma once

#include <cstddef>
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

// Why a typed code is none, for a message in the user's words.
struct CodeFault {
  enum class Kind {
    None,
    UnusedCharacter,  // character: the first one that no code has (UTF-8, as typed)
    WrongLength,      // symbols: how many letters and digits the code has
    DoesNotCheck,     // a symbol mistyped, or two swapped
    NamesNoSheet,     // the code checks, but no set could have printed it
  };
  Kind kind = Kind::None;
  std::string character;
  std::size_t symbols = 0;
};

// The data symbols of a typed code, without its check symbol; lowercase letters, spaces and
// hyphens are accepted, and their full-width forms as a Japanese input method types them (the
// hyphen also as ー or −). On failure, fault says why and data is empty.
struct TypedCodeSymbols {
  std::vector<int> data;
  CodeFault fault;
};

TypedCodeSymbols ReadCodeSymbols(std::string_view typed, std::size_t dataLength);

}  // namespace tavimo

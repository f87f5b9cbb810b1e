#include "class_set/code_symbols.h"

#include "core/sheet_text.h"

namespace tavimo {

namespace {

constexpr std::size_t kGroupLength = 4;

// The weight of each symbol, the check symbol last with weight 1.
int WeightedSum(std::span<const int> symbols) {
  int sum = 0;
  int weight = 1;
  for (auto symbol = symbols.rbegin(); symbol != symbols.rend(); ++symbol) {
    sum = (sum + weight * *symbol) % kCodeRadix;
    weight = weight * 2 % kCodeRadix;
  }
  return sum;
}

int ValueOfSymbol(char typed) {
  const char upper = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
  const std::size_t at = kCodeAlphabet.find(upper);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A code typed with a Japanese input method comes in full-width forms (ＫＭ７Ｑ), its hyphens as
// the long vowel mark (ー) or a minus sign, its spaces ideographic: the same code to the eye.
std::string HalfWidth(std::string_view typed) {
  std::u16string text = FromUtf8(typed);
  for (char16_t& c : text) {
    if (c >= u'\uFF01' && c <= u'\uFF5E') {
      c = static_cast<char16_t>(c - 0xFEE0);
    } else if (c == u'\u30FC' || c == u'\u2212') {
      c = u'-';
    } else if (c == u'\u3000') {
      c = u' ';
    }
  }
  return ToUtf8(text);
}

std::string Shown(char typed) {
  const auto byte = static_cast<unsigned char>(typed);
  if (byte >= 0x21 && byte < 0x7f) return std::string("'") + typed + "'";
  return "a character that is not a plain letter or digit";
}

}  // namespace

int CheckSymbolOf(std::span<const int> data) {
  // Appending the check symbol doubles every data weight.
  const int sum = 2 * WeightedSum(data) % kCodeRadix;
  return (kCodeRadix - sum) % kCodeRadix;
}

std::string WriteCodeSymbols(std::span<const int> data) {
  std::vector<int> symbols(data.begin(), data.end());
  symbols.push_back(CheckSymbolOf(data));
  std::string text;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (i > 0 && i % kGroupLength == 0) text += '-';
    text += kCodeAlphabet[static_cast<std::size_t>(symbols[i])];
  }
  return text;
}

TypedCodeSymbols ReadCodeSymbols(std::string_view typed, std::size_t dataLength) {
  std::vector<int> symbols;
  for (char c : HalfWidth(typed)) {
    if (c == ' ' || c == '-') continue;
    const int value = ValueOfSymbol(c);
    if (value < 0) return {{}, Shown(c) + " is not used in sheet codes"};
    symbols.push_back(value);
  }
  if (symbols.size() != dataLength + 1) {
    return {{},
            "a sheet code has " + std::to_string(dataLength + 1) +
                " letters and digits, this one " + std::to_string(symbols.size())};
  }
  if (WeightedSum(symbols) != 0) {
    return {{}, "the code does not check: a symbol is mistyped or two are swapped"};
  }
  symbols.pop_back();
  return {std::move(symbols), {}};
}

}  // namespace tavimo

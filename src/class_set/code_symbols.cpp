#include "class_set/code_symbols.h"

#include "core/sheet_text.h"
#include "core/utf8.h"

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

int ValueOfSymbol(char16_t typed) {
  if (typed >= 0x80) return -1;
  const char16_t upper =
      typed >= u'a' && typed <= u'z' ? static_cast<char16_t>(typed - u'a' + u'A') : typed;
  const std::size_t at = kCodeAlphabet.find(static_cast<char>(upper));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A code typed with a Japanese input method comes in full-width forms (ＫＭ７Ｑ), its hyphens as
// the long vowel mark (ー) or a minus sign, its spaces ideographic: the same code to the eye.
std::u16string HalfWidth(std::string_view typed) {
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
  return text;
}

// The character that starts at text[at], a surrogate pair kept whole.
std::string CharacterAt(std::u16string_view text, std::size_t at) {
  const bool pair = text[at] >= 0xD800 && text[at] <= 0xDBFF && at + 1 < text.size();
  return ToUtf8(text.substr(at, pair ? 2 : 1));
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
  const std::u16string text = HalfWidth(typed);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u' ' || c == u'-') continue;
    const int value = ValueOfSymbol(c);
    if (value < 0) {
      return {{}, {CodeFault::Kind::UnusedCharacter, CharacterAt(text, i), 0}};
    }
    symbols.push_back(value);
  }
  if (symbols.size() != dataLength + 1) {
    return {{}, {CodeFault::Kind::WrongLength, {}, symbols.size()}};
  }
  if (WeightedSum(symbols) != 0) {
    return {{}, {CodeFault::Kind::DoesNotCheck, {}, 0}};
  }
  symbols.pop_back();
  return {std::move(symbols), {}};
}

}  // namespace tavimo

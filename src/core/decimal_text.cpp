#include "core/decimal_text.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>

namespace tavimo {

namespace {

// The digits of the value in scientific notation with the given number of significant digits,
// rounded as printf rounds, and the power of ten of the first digit.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits Scientific(double magnitude, int significant) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::scientific << std::setprecision(significant - 1) << magnitude;
  const std::string text = out.str();
  Digits result;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] >= '0' && text[i] <= '9') result.digits += text[i];
  }
  result.exponent = std::atoi(text.c_str() + e + 1);
  return result;
}

bool ReadsBackAs(const Digits& digits, double magnitude) {
  std::string text = digits.digits;
  text.insert(1, 1, '.');
  text.append("e").append(std::to_string(digits.exponent));
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double read = 0;
  // Digits beyond the largest double fail to read (and leave the largest double behind).
  return static_cast<bool>(in >> read) && read == magnitude;
}

// Fewer significant digits never read back where more do not, so the fewest are found by halving.
Digits ShortestDigits(double magnitude) {
  int low = 1;
  int high = 17;  // every double reads back from 17 digits
  while (low < high) {
    const int middle = (low + high) / 2;
    if (ReadsBackAs(Scientific(magnitude, middle), magnitude)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  Digits shortest = Scientific(magnitude, low);
  while (shortest.digits.size() > 1 && shortest.digits.back() == '0') shortest.digits.pop_back();
  return shortest;
}

std::string ScientificText(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
  const int power = std::abs(d.exponent);
  text += d.exponent < 0 ? "e-" : "e+";
  if (power < 10) text += '0';
  return text + std::to_string(power);
}

std::string FixedText(const Digits& d, double magnitude) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= n - 1) {
    // A whole number: to_chars gives the digits of the double itself, which are as short as the
    // shortest digits padded with zeros and closer to the value.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(0) << magnitude;
    return out.str();
  }
  if (d.exponent >= 0) {
    const auto point = static_cast<std::size_t>(d.exponent) + 1;
    std::string text = d.digits;
    return text.insert(point, 1, '.');
  }
  std::string text = "0.";
  text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
  return text.append(d.digits);
}

}  // namespace

std::string ShortestDecimal(double value) {
  if (std::isnan(value)) return "nan";
  std::string text = std::signbit(value) ? "-" : "";
  const double magnitude = std::fabs(value);
  if (std::isinf(value)) return text += "inf";
  if (magnitude == 0) return text += "0";
  const Digits digits = ShortestDigits(magnitude);
  const std::string fixed = FixedText(digits, magnitude);
  const std::string scientific = ScientificText(digits);
  return text += fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string ThousandthsDecimal(double value) {
  const long long thousandths = std::llround(value * 1000);
  const unsigned long long magnitude = thousandths < 0
                                           ? 0ULL - static_cast<unsigned long long>(thousandths)
                                           : static_cast<unsigned long long>(thousandths);
  std::string text;
  if (thousandths < 0) text += '-';
  text += std::to_string(magnitude / 1000);
  if (const unsigned long long fraction = magnitude % 1000; fraction != 0) {
    std::string digits = std::to_string(fraction + 1000).substr(1);
    while (digits.back() == '0') digits.pop_back();
    text.append(".").append(digits);
  }
  return text;
}

}  // namespace tavimo

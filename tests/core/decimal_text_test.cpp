/*
 * Checks ShortestDecimal against the shortest form std::to_chars writes for a double, on chosen
 * values and on 20000 random bit patterns and page-sized points. Also checks that
 * ThousandthsDecimal rounds to three decimals and drops trailing zeros.
 */
#include "core/decimal_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace tavimo {
namespace {

std::string StandardShortest(double value) {
  char buffer[64];
  // to_chars with no format or precision writes the shortest text that reads back to the same
  // double.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// The builds that lack a floating-point to_chars must write what it writes.
TEST(ShortestDecimal, WritesWhatToCharsWrites) {
  // The list covers both signed zeros, values around the switch between plain and exponent forms,
  // the smallest subnormal, and the largest and smallest normal doubles.
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           9.75,
                           10.5,
                           12,
                           -3.25,
                           0.1,
                           1.0 / 3,
                           56.69291338582677,
                           100,
                           1e5,
                           123456,
                           1e15,
                           1e16,
                           1e21,
                           1e22,
                           1.2345678901234568e20,
                           5e-324,
                           0.001,
                           0.0001,
                           1e-5,
                           1.5e-7,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min()};
  for (const double value : values) {
    EXPECT_EQ(ShortestDecimal(value), StandardShortest(value)) << StandardShortest(value);
  }
  // A fixed seed makes every run draw the same values.
  std::mt19937_64 random(20);
  for (int i = 0; i < 20000; ++i) {
    // Reinterpreting random 64-bit patterns reaches every exponent and sign. NaN and infinity are
    // skipped because they are not compared here.
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isnan(value) || std::isinf(value)) continue;
    ASSERT_EQ(ShortestDecimal(value), StandardShortest(value));
    // Positions and sizes on a page: a few points with many digits.
    const double point = static_cast<double>(random() % 100000000) / 65536.0;
    ASSERT_EQ(ShortestDecimal(point), StandardShortest(point));
  }
}

TEST(ThousandthsDecimal, RoundsToTheNearestThousandthAndDropsTrailingZeros) {
  struct Case {
    double value;
    const char* text;
  };
  // The test expects -0.0004 to print "0" with no sign, 1.0005 to give 1.001, and -2.0015 to give
  // -2.002.
  const Case cases[] = {{0, "0"},          {-0.0, "0"},         {3, "3"},
                        {12.5, "12.5"},    {-0.125, "-0.125"},  {56.69291338582677, "56.693"},
                        {0.0004, "0"},     {-0.0004, "0"},      {841.8897637795276, "841.89"},
                        {1.0005, "1.001"}, {-2.0015, "-2.002"}, {1e6 + 0.25, "1000000.25"}};
  for (const Case& c : cases) EXPECT_EQ(ThousandthsDecimal(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace tavimo

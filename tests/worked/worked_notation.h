#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace tavimo::testing {

// Text art of a worked problem in the short notation of the layout tables ("[k]" for k empty
// cells, "{k}" for k rule cells), with "/" for the stroke after a struck cell; lines joined by
// "\n".
std::u16string WorkedArt(std::initializer_list<std::u16string_view> lines);

// For EXPECT_PRED_FORMAT2: equal art passes; otherwise both grids are shown line under line,
// with U+3000 as "□" and a half-width space as "·", and the first line that differs.
::testing::AssertionResult SameWorkedArt(const char* expectedExpression,
                                         const char* actualExpression, std::u16string_view expected,
                                         std::u16string_view actual);

}  // namespace tavimo::testing

#define EXPECT_WORKED_ART_EQ(expected, actual) \
  EXPECT_PRED_FORMAT2(::tavimo::testing::SameWorkedArt, expected, actual)

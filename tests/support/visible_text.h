#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tavimo::testing {

// Sheet text as UTF-8 in which the invisible characters can be read: U+3000 as "□", CR LF as "⏎"
// and a new line, a lone CR as "␍", a lone LF as "␊" and an ASCII space as "·".
std::string Visible(std::u16string_view text);

// For EXPECT_PRED_FORMAT2: equal texts pass; otherwise both texts are shown visibly, with the
// line and the position (from 0) of the first difference.
::testing::AssertionResult SameSheetText(const char* expectedExpression,
                                         const char* actualExpression, std::u16string_view expected,
                                         std::u16string_view actual);

}  // namespace tavimo::testing

#define EXPECT_SHEET_EQ(expected, actual) \
  EXPECT_PRED_FORMAT2(::tavimo::testing::SameSheetText, expected, actual)
#define ASSERT_SHEET_EQ(expected, actual) \
  ASSERT_PRED_FORMAT2(::tavimo::testing::SameSheetText, expected, actual)

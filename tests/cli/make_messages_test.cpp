#include "cli/make_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace tavimo {
namespace {

// The faults the set maker returns as values, in make's words: one row per fault whose words
// carry numbers, and one without.
struct RequestWordsCase {
  const char* name;
  RequestFault fault;
  std::string words;
};

class MakeRequestWords : public testing::TestWithParam<RequestWordsCase> {};

TEST_P(MakeRequestWords, SayTheFaultWithItsNumbers) {
  EXPECT_EQ(RequestFaultMessage(GetParam().fault), GetParam().words);
}

using Settings = SettingsFault::Kind;

INSTANTIATE_TEST_SUITE_P(
    Make, MakeRequestWords,
    testing::Values(
        RequestWordsCase{
            "robustness_minimum_above_maximum",
            {RequestFault::Kind::Settings, {Settings::MinimumAboveMaximum, 10, 9}, 0, 0},
            "the minimum 10 is above the maximum 9"},
        RequestWordsCase{"robustness_shorter_number_first",
                         {RequestFault::Kind::Settings, {Settings::ShorterNumberFirst, 4, 0}, 0, 0},
                         "digit pair 4 puts the shorter number first, which subtraction and "
                         "division do not take"},
        RequestWordsCase{"robustness_carry_rule_4",
                         {RequestFault::Kind::Settings, {Settings::CarryRuleUnknown, 4, 0}, 0, 0},
                         "the carry rule is 1 (混ぜる), 2 (無し) or 3 (有り), not 4"},
        RequestWordsCase{
            "robustness_column_divisor",
            {RequestFault::Kind::Settings, {Settings::ColumnDivisorTooLong, 9, 0}, 0, 0},
            "column division has no four-digit divisor (4桁÷4桁)"},
        RequestWordsCase{"robustness_no_sheet",
                         {RequestFault::Kind::SheetCount, {}, -1, 0},
                         "a set has 1 to 1000 sheets, not -1"},
        RequestWordsCase{"robustness_seed",
                         {RequestFault::Kind::Seed, {}, 0, kSeedCount},
                         "the seed runs from 0 to " + std::to_string(kSeedCount - 1) + ", not " +
                             std::to_string(kSeedCount)}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavimo

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/problem.h"
#include "core/problem_choices.h"

namespace tavimo {

// How every sheet and page writes a division's answer and its check: they differ in how they write
// a number and what stands between the words, never in the words or their order.

inline constexpr std::u16string_view kRemainderWord = u"あまり";
// Heads a check line: the pupil sees at once that the line is no further problem.
inline constexpr std::u16string_view kCheckWord = u"確かめ";

// Writes a number as a page does: full-width digits on the sheets, half-width ones on a set's
// pages.
using NumberWriter = std::u16string (*)(std::int64_t value);

// Whether a problem's answer names a remainder: a division that does not come out exactly.
bool HasRemainder(const Problem& problem);

// Whether a problem's answer gets its check line under it: a division, when the choices ask.
bool HasCheckLine(const Problem& problem, const ProblemChoices& choices);

// What follows the quotient of a division that leaves something: gap, 「あまり」, gap and the
// remainder. Empty for any other problem, so that an exact division reads as it always has.
std::u16string RemainderText(const Problem& problem, NumberWriter number, std::u16string_view gap);

// The check of a division: divisor × quotient ＋ remainder ＝ dividend, the words joined by gap;
// an exact division has no 「＋ remainder」.
std::u16string CheckText(const Problem& problem, NumberWriter number, std::u16string_view gap);

// The sheets' full-width forms, with an ideographic space between the words.
std::u16string SheetRemainderText(const Problem& problem);
// The check line of problem number on a sheet's answers: 「確かめ」 and the check, which starts
// under the problem's first operand (after 「　　　（n）　」).
std::u16string SheetCheckLine(int number, const Problem& problem);

}  // namespace tavimo

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavimo::testing {

// Sheet lines in the short notation of the layout tables: "[k]" stands for k ideographic spaces
// and "{k}" for k times "─"; everything else stands for itself.
std::u16string Expand(std::u16string_view notation);

// The expanded lines joined by CR LF, without a CR LF after the last one.
std::u16string Lines(const std::vector<std::u16string_view>& notations);

}  // namespace tavimo::testing

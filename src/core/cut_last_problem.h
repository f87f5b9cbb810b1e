#pragma once

#include <string>
#include <string_view>

namespace tavimo {

// The text without its last problem block: everything from the three ideographic spaces in front
// of the last "（" on is dropped. A text with no "（" (no problem to cut) is returned unchanged.
std::u16string CutLastProblem(std::u16string_view text);

}  // namespace tavimo

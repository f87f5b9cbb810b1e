#pragma once

#include <string>
#include <string_view>

#include "core/worksheet_state.h"

namespace tavimo {

// Text ending with complete rows, followed by exactly the gap its last row takes before the next
// row's opening CR LF: five CR LF after a division row (its bracket ends in "┘"), four after any
// other row (its rule line's own CR LF and the row gap of three). Whatever run of line breaks
// stood there is replaced, so that applying this once or many times gives the same text. When the
// text ends in something the user typed, the gap follows the given operation.
std::u16string WithRowGap(std::u16string_view rows, Integer opKind);

// After back has taken the line breaks under the header off ProblemText, the rebuilt row stands
// right below the title line. When the header's end marker (the first ASCII space) is followed
// within four characters by the first "（", the problem box gets its gap back: the header without
// the marker, four CR LF, and the row from the cell in front of that "（". Only the box changes;
// ProblemText keeps the short gap. Any other box text, such as one the user has edited, is left
// alone.
void RepairHeaderGap(std::u16string& problemBox);

}  // namespace tavimo

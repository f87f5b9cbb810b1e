#pragma once

#include <string>

namespace tavimo {

// After back has taken the line breaks under the header off ProblemText, the rebuilt row stands
// right below the title line. When the header's end marker (the first ASCII space) is followed
// within four characters by the first "（", the problem box gets its gap back: the header without
// the marker, four CR LF, and the row from the cell in front of that "（". Only the box changes;
// ProblemText keeps the short gap. Any other box text, such as one the user has edited, is left
// alone.
void RepairHeaderGap(std::u16string& problemBox);

}  // namespace tavimo

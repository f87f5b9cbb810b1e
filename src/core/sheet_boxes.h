#pragma once

#include <string>

namespace tavimo {

// The two text boxes of a main window as the sheet commands see them: what they show, which may
// differ from the state's sheet texts once the user types into them.
struct SheetBoxes {
  std::u16string& problems;  // Text1
  std::u16string& answers;   // Text2
};

}  // namespace tavimo

#pragma once

#include <string>

#include "class_set/set_page_frame.h"
#include "output/page_model.h"

namespace tavimo {

// What the top and the foot of a set's page say: the title, the pupil's name (written on the name
// line when the set was made for a list of names), the day to fill in, the score out of the
// problems on the sheet, and the code that remakes the sheet, small in the bottom right corner.
// An answer page says so after its title.
struct SheetHeading {
  std::u16string title;
  std::u16string name;
  std::string code;
  int problemsPerSheet = 15;
  bool answers = false;
};

// Places the heading at the top of the frame and the code at its foot; returns the part of the
// page left for the problems.
PageBox PlaceSheetHeading(const SheetHeading& heading, const SetPageFrame& frame,
                          TextWidths& widths, Page& page);

}  // namespace tavimo

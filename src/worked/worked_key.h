#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/problem.h"
#include "core/worksheet_state.h"
#include "output/page_model.h"
#include "output/print_document.h"
#include "worked/worked_problem.h"

namespace tavimo {

// A column sheet as the program made it: the problem sheet's text as the problem box shows it
// (the print job adds its leading lines), the problems per sheet, which set the size it prints
// in, and its problems, each with its own operation.
struct KeySheet {
  std::u16string problemSheet;
  Integer problemLimit = 15;
  std::vector<NumberedProblem> problems;
};

// Where the key put a worked problem: the left edge of the cell of its operands' last digit (the
// dividend's) and the top of its first operand's row, in points on its page.
struct KeyPlace {
  int number = 0;
  int page = 0;
  double onesLeft = 0;
  double operandTop = 0;
};

struct KeyPages {
  std::vector<Page> pages;
  std::vector<KeyPlace> places;
};

// The answer key of a column sheet with the 筆算 worked out, to lay over the pupil's sheet: the
// sheet is laid out as it prints on this paper, and each worked problem put where the sheet has
// it, its operands on the sheet's operands, in the sheet's face and size. The numbers of a row
// stand on the sheet's number line, higher only where the work above the operands (a division's
// quotient) needs that line; a row stands lower than on the sheet only as far as the work of the
// rows above needs, and a row that no longer fits goes on to a further page, so that no digit is
// ever smaller than the sheet's. The title line is the sheet's, marked as the key.
KeyPages LayOutWorkedKey(const KeySheet& sheet, const WorkedOptions& options, const Paper& paper,
                         TextWidths& widths);

// The same key as text art, for tests and for people without a printer: the title line, then
// each problem in order, headed by its number, as WorkedText draws it; "\n" line ends.
std::u16string WorkedKeyText(const KeySheet& sheet, const WorkedOptions& options);

// The key as a document to print, save or preview, with its text art as the plain-text twin.
PrintDocument WorkedKeyDocument(KeySheet sheet, const WorkedOptions& options);

// The title line of a key: the sheet's title line ("[2]title[7]氏名 ") with the name field
// replaced by the mark of the answer sheets, "　－解　答－".
std::u16string KeyTitleLine(std::u16string_view sheetTitleLine);

}  // namespace tavimo

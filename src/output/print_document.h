#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/paper_size.h"
#include "output/page_model.h"

namespace tavimo {

// A document to print or save: laid out once the paper it goes on is known (the printer's, or the
// A4 or B5 of a PDF), since margins and page breaks follow the paper.
struct PrintDocument {
  // The title a PDF carries in its properties; may be empty.
  std::u16string title;
  // The paper the document is made for; without it, the service's own (A4 for a PDF file, the
  // paper chosen for the printer).
  std::optional<PaperSize> paper;
  std::function<std::vector<Page>(const Paper& paper, TextWidths& widths)> layOut;
  // The same content as plain text (UTF-16, "\n" line ends), for those who keep a text beside the
  // printed pages, such as the headless driver's print folder; empty when there is none.
  std::u16string text;
};

}  // namespace tavimo

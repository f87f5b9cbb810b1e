#pragma once

#include <string_view>

#include "output/service_result.h"

namespace tavimo {

// The system printer and its setup dialog.
class Printer {
 public:
  virtual ~Printer() = default;

  // The user picks printer, paper and orientation (no page range, no copies). Cancelling is a
  // result of its own; on success the next job goes where the user chose.
  virtual ServiceResult ShowSetupDialog() = 0;
  virtual ServiceResult SetFontFace(std::u16string_view face) = 0;
  virtual ServiceResult SetFontSize(double points) = 0;
  // Each CR LF starts a new line, from the top of the page.
  virtual ServiceResult Print(std::u16string_view text) = 0;
  // Releases the job to the printer.
  virtual ServiceResult EndDocument() = 0;
};

}  // namespace tavimo

#pragma once

#include <string_view>

#include "output/service_result.h"

namespace tavimo {

// The word processor a sheet is handed to: each transfer makes a new document of its own, which
// the user then edits, saves or prints there.
class DocumentSink {
 public:
  virtual ~DocumentSink() = default;

  // A new, empty document, in the face the sheet lines up in.
  virtual ServiceResult NewDocument(std::u16string_view face) = 0;
  // Pastes the clipboard's text into the new document as its whole content.
  virtual ServiceResult PasteText(std::u16string_view text) = 0;
  // Shows the document to the user in the word processor, and lets go of it.
  virtual ServiceResult Show() = 0;
};

}  // namespace tavimo

#pragma once

#include <string>
#include <string_view>

#include "output/clipboard.h"

namespace tavimo {

// A clipboard that lives in the program: the driver's, which scripts read in the dump, and a web
// page's, which hands its text on to the browser's.
class MemoryClipboard final : public Clipboard {
 public:
  ServiceResult Clear() override;
  ServiceResult SetText(std::u16string_view text) override;
  std::u16string Text() const override { return text_; }

 private:
  std::u16string text_;
};

}  // namespace tavimo

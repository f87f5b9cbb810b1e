#pragma once

#include "output/clipboard.h"

namespace tavimo {

// The desktop's clipboard, plain text only.
class SystemClipboard final : public Clipboard {
 public:
  ServiceResult Clear() override;
  ServiceResult SetText(std::u16string_view text) override;
  std::u16string Text() const override;
};

}  // namespace tavimo

#pragma once

#include <string>
#include <string_view>

#include "output/service_result.h"

namespace tavimo {

// The system clipboard, plain text only.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual ServiceResult Clear() = 0;
  virtual ServiceResult SetText(std::u16string_view text) = 0;
  virtual std::u16string Text() const = 0;
};

}  // namespace tavimo

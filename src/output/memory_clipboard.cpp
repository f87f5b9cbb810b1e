/*
 * Keeps the text in a member string, and both setters always report success.
 */
#include "output/memory_clipboard.h"

namespace tavimo {

ServiceResult MemoryClipboard::Clear() {
  text_.clear();
  return ServiceResult::Success();
}

ServiceResult MemoryClipboard::SetText(std::u16string_view text) {
  text_ = text;
  return ServiceResult::Success();
}

}  // namespace tavimo

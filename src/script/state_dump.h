#pragma once

#include <string>

#include "ui/application.h"

namespace tavimo {

// What the driver's stand-ins for printer, word processor and clipboard have received so far.
struct OutputRecord {
  std::u16string clipboard;
  int printed = 0;
  int documents = 0;
};

// The whole state, every window that exists and the outputs, as one line of JSON.
std::string DumpJson(const Application& application, const OutputRecord& outputs);

}  // namespace tavimo

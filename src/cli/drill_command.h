#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/make_options.h"
#include "output/print_document.h"

namespace tavimo {

// A drill's set as make writes it: its JSON and its document, and what the summary line counts;
// or the exit status and reason it is refused with.
struct DrillMade {
  int status = 0;
  std::string reason;
  std::string json;
  PrintDocument document;
  std::size_t sheets = 0;
  std::size_t pages = 0;
};

// Whether a typed code is a drill sheet's (a class set's code never is).
bool IsDrillCode(std::string_view code);

// The drill the options ask for, or the one sheet of a drill code, for the pupils of names (read
// by the caller) or as many sheets as asked.
DrillMade MakeDrill(const MakeOptions& options, std::vector<std::u16string> names);

}  // namespace tavimo

#pragma once

#include <ostream>

#include "core/worksheet_state.h"

namespace tavimo {

// How GoogleTest shows a state in a failed comparison: every field, texts made visible. Every test
// that compares whole states includes this, so that they all print states alike.
void PrintTo(const WorksheetState& state, std::ostream* out);

}  // namespace tavimo

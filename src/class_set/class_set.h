#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "class_set/class_set_settings.h"
#include "core/problem.h"

namespace tavimo {

// One pupil's sheet of a class set, with its answers.
struct SetSheet {
  int place = 1;  // 1 .. the number of sheets
  std::string code;
  std::u16string name;  // empty unless the set was made for a list of names
  std::vector<Problem> problems;
};

// Different sheets for a whole class, each with a code that draws it again.
struct ClassSet {
  ClassSetSettings settings;
  SetChoices choices;
  std::uint64_t seed = 0;
  std::int64_t available = 0;  // different problems the settings and choices allow
  std::int64_t needed = 0;     // different problems the choices ask of the set
  std::vector<SetSheet> sheets;

  // Some problem comes more than once where the choices asked for none.
  bool Repeats() const { return available < needed; }
};

}  // namespace tavimo

/*
 * Keeps one optional key per problem number, so that a lookup matches keys and a + b finds b + a.
 */
#include "core/sheet_problem_record.h"

#include <algorithm>

namespace tavimo {

void SheetProblemRecord::KeepFirst(int count) {
  if (count < 0) count = 0;
  if (static_cast<std::size_t>(count) < keys_.size()) keys_.resize(static_cast<std::size_t>(count));
}

void SheetProblemRecord::Record(int number, const Problem& problem) {
  if (number < 1) return;
  // Growing pads unseen numbers with empty entries that match nothing. A lower number drops every
  // later one.
  keys_.resize(static_cast<std::size_t>(number));
  keys_.back() = KeyOf(problem);
}

bool SheetProblemRecord::Holds(const Problem& problem) const {
  return std::find(keys_.begin(), keys_.end(), std::optional(KeyOf(problem))) != keys_.end();
}

}  // namespace tavimo

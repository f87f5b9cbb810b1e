#pragma once

#include <optional>
#include <vector>

#include "core/problem.h"
#include "core/problem_key.h"

namespace tavimo {

// The problems a single sheet holds, by number, as its presses drew them: the state keeps no list
// of a normal sheet's problems, and a sheet that must not repeat one needs to know them. The
// record follows the state's ProblemCount at each press: 「戻る」, 「クリア」, an apply that drops
// rows and a new sheet only lower the count, so a press forgets the problems beyond it before it
// draws. A problem it never saw (a sheet begun before the record) is unknown and avoids nothing.
class SheetProblemRecord {
 public:
  // Forgets every problem numbered above count.
  void KeepFirst(int count);

  // Problem number `number` is now the given one; those before it that the record never saw stay
  // unknown.
  void Record(int number, const Problem& problem);

  // Whether the sheet holds the problem, a + b being b + a.
  bool Holds(const Problem& problem) const;

 private:
  std::vector<std::optional<ProblemKey>> keys_;  // index n - 1: problem n
};

}  // namespace tavimo

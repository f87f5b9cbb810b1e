#pragma once

#include <cstdint>
#include <vector>

#include "class_set/class_set_settings.h"
#include "class_set/problem_pool.h"
#include "core/problem.h"

namespace tavimo {

// Draws the sheets of one set in order. Each sheet has a generator of its own, seeded from the
// set's seed and its place, and reads only what the sheets before it used: sheet k is the same
// whether the set ends there or goes on.
//
// No problem comes twice on a sheet, nor in the set, as the choices ask; where the set needs more
// problems than exist, every problem comes once before any comes again, and a sheet still holds
// none twice unless it holds more problems than exist.
class SetDrawer {
 public:
  // The settings are valid and allow at least one problem (Available() > 0).
  SetDrawer(const ClassSetSettings& settings, const SetChoices& choices, std::uint64_t seed);

  std::int64_t Available() const;

  // The problems of the sheet at the given place (1, 2, ...). With "no problem twice in the
  // set", the sheets are drawn in order, each after the one before; otherwise any place may be
  // drawn alone.
  std::vector<Problem> DrawSheet(int place);

  // The place of the next sheet in order.
  int NextPlace() const { return nextPlace_; }

 private:
  Problem DrawProblem(RandomSource& random, SheetKeys& onSheet);
  ProblemPool* PoolWithProblemLeft(Operation chosen, const SheetKeys& onSheet);
  ProblemPool& PoolOf(Operation operation);

  ClassSetSettings settings_;
  SetChoices choices_;
  std::uint64_t seed_;
  std::vector<ProblemPool> pools_;
  int nextPlace_ = 1;
};

// Whether sheets must differ from the sheets before them: set-wide rounds make a sheet depend on
// the ones drawn first.
bool SheetsDependOnEarlierOnes(const SetChoices& choices);

}  // namespace tavimo

#include "class_set/set_drawer.h"

#include <stdexcept>

#include "class_set/drawing_state.h"
#include "core/operand_rules.h"

namespace tavimo {

namespace {

// SplitMix64's finaliser: neighbouring places get unrelated generators.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t SheetSeed(std::uint64_t setSeed, int place) {
  return Mix(Mix(setSeed) + static_cast<std::uint64_t>(place) * 0x9e3779b97f4a7c15ULL);
}

bool KeepsSheetApart(const SetChoices& choices) {
  // A set without repeats has none on a sheet either, also once it has to start over.
  return choices.noRepeatOnSheet || choices.noRepeatInSet;
}

}  // namespace

bool SheetsDependOnEarlierOnes(const SetChoices& choices) {
  return choices.noRepeatInSet;
}

SetDrawer::SetDrawer(const ClassSetSettings& settings, const SetChoices& choices,
                     std::uint64_t seed)
    : settings_(settings), choices_(choices), seed_(seed) {
  for (Operation operation : ProblemOperationsOf(settings.operation)) {
    pools_.emplace_back(settings, operation, choices.noTrivialProblems);
  }
}

std::int64_t SetDrawer::Available() const {
  std::int64_t available = 0;
  for (const ProblemPool& pool : pools_) available += pool.Size();
  return available;
}

std::vector<Problem> SetDrawer::DrawSheet(int place) {
  if (SheetsDependOnEarlierOnes(choices_) && place != nextPlace_) {
    throw std::logic_error("the sheets of a set without repeats are drawn in order");
  }
  nextPlace_ = place + 1;
  CountingClock clock;
  RandomSource random(clock, SheetSeed(seed_, place));
  SheetKeys onSheet;
  std::vector<Problem> problems;
  for (int i = 0; i < settings_.problemsPerSheet; ++i) {
    problems.push_back(DrawProblem(random, onSheet));
  }
  return problems;
}

Problem SetDrawer::DrawProblem(RandomSource& random, SheetKeys& onSheet) {
  Operation chosen = pools_.front().ProblemOperation();
  if (IsMixedAddSubtract(settings_.operation)) {
    WorksheetState picked;
    PickRandomOperation(picked, random);
    chosen = OperationOfCode(picked.OpKind).value_or(chosen);
  }
  ProblemPool* pool = PoolWithProblemLeft(chosen, onSheet);
  if (pool == nullptr && choices_.noRepeatInSet) {
    // The set has used every problem the sheet does not hold: its next round begins.
    for (ProblemPool& each : pools_) each.StartNewRound();
    pool = PoolWithProblemLeft(chosen, onSheet);
  }
  if (pool == nullptr) {
    // The sheet holds every problem there is: its next round begins.
    onSheet.clear();
    pool = PoolWithProblemLeft(chosen, onSheet);
  }
  if (pool == nullptr) throw std::logic_error("a set is drawn from settings without problems");
  const Problem problem = pool->Draw(random, onSheet, choices_.noRepeatInSet);
  if (KeepsSheetApart(choices_)) onSheet.push_back(KeyOf(problem));
  return problem;
}

// The chosen operation, or for "足し引き（ランダム）" the other one when the chosen one has
// nothing left, as a press takes the other when its own has no pair.
ProblemPool* SetDrawer::PoolWithProblemLeft(Operation chosen, const SheetKeys& onSheet) {
  ProblemPool& chosenPool = PoolOf(chosen);
  if (chosenPool.HasProblemLeft(onSheet)) return &chosenPool;
  for (ProblemPool& other : pools_) {
    if (&other != &chosenPool && other.HasProblemLeft(onSheet)) return &other;
  }
  return nullptr;
}

ProblemPool& SetDrawer::PoolOf(Operation operation) {
  for (ProblemPool& pool : pools_) {
    if (pool.ProblemOperation() == operation) return pool;
  }
  return pools_.front();
}

}  // namespace tavimo

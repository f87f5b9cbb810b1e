// One drawing attempt against the least any attempt must do: read the clock, mix it in and draw
// two numbers. The ratio of the two is what the rules add.
#include <benchmark/benchmark.h>

#include "core/operand_rules.h"

namespace {

using namespace tavimo;

void BM_BareLoop(benchmark::State& bench) {
  SystemClock clock;
  RandomSource random(clock, 1);
  for (auto _ : bench) {
    random.Reseed();
    benchmark::DoNotOptimize(random.Draw(5, 5));
    benchmark::DoNotOptimize(random.Draw(5, 5));
  }
}
BENCHMARK(BM_BareLoop);

// Settings that no pair passes keep the loop attempting for its whole budget; the exact look at
// the passing pairs afterwards is negligible on these small ranges.
constexpr std::int64_t kAttempts = 1'000'000;

void Attempts(benchmark::State& bench, Integer opKind, Integer carryMode, Integer low,
              Integer span) {
  SystemClock clock;
  RandomSource random(clock, 1);
  WorksheetState s;
  s.OpChoice = kChoiceFixed;
  s.OpKind = opKind;
  s.CarryMode = carryMode;
  s.RangeMin = low;
  s.RangeSpan = span;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(DrawAcceptedProblem(s, random, {.attemptBudget = kAttempts}));
  }
  bench.SetItemsProcessed(bench.iterations() * kAttempts);
}

void BM_AttemptCarryLoop(benchmark::State& bench) {
  Attempts(bench, kOpAdd, kCarryNone, 5, 5);
}
BENCHMARK(BM_AttemptCarryLoop);

void BM_AttemptBorrowLoop(benchmark::State& bench) {
  Attempts(bench, kOpSubtract, kCarryRequired, 15, 5);
}
BENCHMARK(BM_AttemptBorrowLoop);

void BM_AttemptGeneralLoopDivision(benchmark::State& bench) {
  Attempts(bench, kOpDivide, kCarryMixed, 0, 1);
}
BENCHMARK(BM_AttemptGeneralLoopDivision);

void BM_AttemptGeneralLoopSubtraction(benchmark::State& bench) {
  // 1 .. 9 against 10 .. 99: the first operand is always the smaller.
  SystemClock clock;
  RandomSource random(clock, 1);
  WorksheetState s;
  s.OpChoice = kChoiceFixed;
  s.OpKind = kOpSubtract;
  s.CarryMode = kCarryMixed;
  s.RangeMode = 1;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(DrawAcceptedProblem(s, random, {.attemptBudget = kAttempts}));
  }
  bench.SetItemsProcessed(bench.iterations() * kAttempts);
}
BENCHMARK(BM_AttemptGeneralLoopSubtraction);

}  // namespace

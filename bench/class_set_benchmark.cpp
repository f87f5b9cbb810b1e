// How long a class set of a thousand sheets of 15 takes to make, under everyday settings, tight
// pools and the widest ranges, and how long one sheet takes to draw again from its code.
#include <benchmark/benchmark.h>

#include <string>

#include "class_set/class_set_maker.h"

namespace {

using namespace tavimo;

ClassSetSettings Settings(SheetKind kind, Operation operation, int rangeMode, CarryRule carryRule,
                          int minimum = 1, int maximum = 9) {
  ClassSetSettings s;
  s.kind = kind;
  s.operation = operation;
  s.rangeMode = rangeMode;
  s.carryRule = carryRule;
  s.minimum = minimum;
  s.maximum = maximum;
  return s;
}

ClassSetRequest ThousandSheets(const ClassSetSettings& settings) {
  ClassSetRequest request;
  request.settings = settings;
  request.sheetCount = kMaxSheets;
  request.seed = 2024;
  // Most everyday pools hold fewer than 15,000 problems: the set goes round them again.
  request.allowRepeats = true;
  return request;
}

void MakeSet(benchmark::State& bench, const ClassSetSettings& settings) {
  const ClassSetRequest request = ThousandSheets(settings);
  for (auto _ : bench) {
    const ClassSetResult result = MakeClassSet(request);
    if (!result.Made()) bench.SkipWithError("the set was not made");
    benchmark::DoNotOptimize(result.set.sheets.data());
  }
  bench.SetItemsProcessed(bench.iterations() * kMaxSheets);
}

struct Row {
  const char* name;
  ClassSetSettings settings;
};

void RegisterSets() {
  const SheetKind normal = SheetKind::Normal;
  const SheetKind column = SheetKind::Column;
  const Row rows[] = {
      {"two_digit_addition_with_carry",
       Settings(normal, Operation::Addition, 3, CarryRule::Required)},
      {"mixed_three_digits", Settings(normal, Operation::Either, 6, CarryRule::Mixed)},
      {"two_digits_times_one", Settings(normal, Operation::Multiplication, 2, CarryRule::Mixed)},
      {"three_digits_by_two", Settings(normal, Operation::Division, 5, CarryRule::Mixed)},
      {"four_digits_times_four", Settings(normal, Operation::Multiplication, 9, CarryRule::Mixed)},
      {"single_digits_times_single_digits",
       Settings(normal, Operation::Multiplication, kRangeFree, CarryRule::Mixed, 0, 9)},
      {"division_over_1_to_9999",
       Settings(normal, Operation::Division, kRangeFree, CarryRule::Mixed, 1, 9999)},
      {"addition_without_carry_over_0_to_9999",
       Settings(normal, Operation::Addition, kRangeFree, CarryRule::None, 0, 9999)},
      {"column_four_digits_minus_three_with_borrow",
       Settings(column, Operation::Subtraction, 8, CarryRule::Required)},
      {"column_four_digits_by_three", Settings(column, Operation::Division, 8, CarryRule::Mixed)},
  };
  for (const Row& row : rows) {
    benchmark::RegisterBenchmark(
        (std::string("MakeClassSet/1000_sheets/") + row.name).c_str(),
        [settings = row.settings](benchmark::State& bench) { MakeSet(bench, settings); })
        ->Unit(benchmark::kMillisecond);
  }
}

// The last sheet of a set without repeats follows from every sheet before it.
void BM_RemakeTheLastSheet(benchmark::State& bench) {
  const ClassSetResult set = MakeClassSet(
      ThousandSheets(Settings(SheetKind::Normal, Operation::Either, 6, CarryRule::Mixed)));
  const std::string code = set.set.sheets.back().code;
  for (auto _ : bench) benchmark::DoNotOptimize(RemakeSheet(code).sheet.problems.data());
}
BENCHMARK(BM_RemakeTheLastSheet)->Unit(benchmark::kMillisecond);

const bool kRegistered = (RegisterSets(), true);

}  // namespace

/*
 * Builders for the settings, choices and requests that the class-set tests share, plus a
 * brute-force list of allowed problems. FreeRange fills a ClassSetSettings from an operation, a
 * carry rule and an operand range. DigitPair starts from FreeRange and then sets a numbered range
 * mode. RequestOf wraps settings and choices with a sheet count and a seed.
 * AllowedProblemsOneByOne walks every operand pair the settings admit, so a maker's output can be
 * checked against it.
 */
#pragma once

#include <set>

#include "class_set/class_set_maker.h"
#include "class_set/drawing_state.h"
#include "core/operand_rules.h"
#include "core/problem_key.h"
#include "core/trivial_problems.h"

namespace tavimo {

inline ClassSetSettings FreeRange(Operation operation, CarryRule carryRule, int minimum,
                                  int maximum, int problemsPerSheet = 15,
                                  SheetKind kind = SheetKind::Normal) {
  ClassSetSettings s;
  s.kind = kind;
  s.operation = operation;
  s.rangeMode = kRangeFree;
  s.minimum = minimum;
  s.maximum = maximum;
  s.carryRule = carryRule;
  s.problemsPerSheet = problemsPerSheet;
  return s;
}

inline ClassSetSettings DigitPair(Operation operation, int rangeMode,
                                  CarryRule carryRule = CarryRule::Mixed,
                                  SheetKind kind = SheetKind::Normal) {
  // Minimum and maximum stay at 1 and 9 with 15 problems per sheet; only rangeMode replaces
  // kRangeFree.
  ClassSetSettings s = FreeRange(operation, carryRule, 1, 9, 15, kind);
  s.rangeMode = rangeMode;
  return s;
}

// The three flags fill SetChoices in declaration order, and kTrivialAllowed clears only the last
// one.
inline constexpr SetChoices kEveryChoice{true, true, true};
inline constexpr SetChoices kNoChoice{false, false, false};
inline constexpr SetChoices kTrivialAllowed{true, true, false};

inline ClassSetRequest RequestOf(const ClassSetSettings& settings, const SetChoices& choices,
                                 int sheetCount, std::uint64_t seed = 1) {
  ClassSetRequest request;
  request.settings = settings;
  request.choices = choices;
  request.sheetCount = sheetCount;
  request.seed = seed;
  return request;
}

// Every problem the settings and choices allow, pair by pair: the rules of a press, one problem
// for a op b and b op a.
inline std::set<ProblemKey> AllowedProblemsOneByOne(const ClassSetSettings& settings,
                                                    bool withoutTrivial) {
  std::set<ProblemKey> problems;
  for (Operation operation : ProblemOperationsOf(settings.operation)) {
    const OperandRanges ranges =
        RangesOf(DrawingStateOf(settings, operation), DrawRulesOf(settings));
    // Each range is half-open, from bound to bound + count - 1, so a count of zero yields no
    // pairs.
    for (Long a = ranges.a.bound; a < ranges.a.bound + ranges.a.count; ++a) {
      for (Long b = ranges.b.bound; b < ranges.b.bound + ranges.b.count; ++b) {
        if (!PairPasses(operation, settings.carryRule, a, b, DrawRulesOf(settings))) {
          continue;
        }
        // A trivial problem is dropped only when asked, and only after the pair has passed the
        // carry and draw rules.
        if (withoutTrivial && IsTrivialProblem({operation, a, b})) continue;
        problems.insert(KeyOf({operation, a, b}));
      }
    }
  }
  return problems;
}

}  // namespace tavimo

#include "core/exact_draw.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/answer_bounds.h"
#include "core/column_divisor.h"
#include "core/pair_rules.h"
#include "core/problem.h"

namespace tavimo {

namespace {

using Count = std::int64_t;

struct Interval {
  Long low, high;  // empty when high < low
  Count Size() const { return high < low ? 0 : Count{high} - low + 1; }
};

struct Question {
  Interval a, b;
  Operation operation;
  CarryRule carry;
  RemainderRule remainder;
  DrawRules rules;

  bool operator==(const Question& other) const {
    return a.low == other.a.low && a.high == other.a.high && b.low == other.b.low &&
           b.high == other.b.high && operation == other.operation && carry == other.carry &&
           remainder == other.remainder && rules.types == other.rules.types &&
           rules.answer == other.rules.answer;
  }
};

Interval IntervalOf(OperandRange range) {
  if (range.count <= 0) return {1, 0};
  return {std::max<Long>(range.bound, 0), std::min<Long>(range.bound + range.count - 1, 9999)};
}

Question QuestionOf(const WorksheetState& s, const DrawRules& rules) {
  const OperandRanges ranges = RangesOf(s, rules);
  // Asked only of a state whose OpKind names one of the four operations.
  Question q{IntervalOf(ranges.a),
             IntervalOf(ranges.b),
             OperationOfCode(s.OpKind).value_or(Operation::Division),
             CarryRuleOfCode(s.CarryMode),
             rules.remainder,
             rules};
  if (q.operation == Operation::Division) {
    q.b.low = std::max<Long>(q.b.low, 1);  // a divisor is never 0
    if (rules.divisorAtMostThreeDigits) q.b.high = std::min<Long>(q.b.high, kLargestColumnDivisor);
  }
  return q;
}

// Problem types sort pairs by their digits column by column, and an answer's range cuts across
// the places, which no count per place follows: such pairs are tested one by one.
bool TestsPairByPair(const Question& q) {
  return !q.rules.types.empty() || q.rules.answer;
}

// The second operands that may pass with first operand a when pairs are tested one by one. A
// division of quotient below 10 has no digit after its first, so it is of no type.
Interval CandidateSeconds(const Question& q, Long a) {
  Interval seconds = q.b;
  if (q.operation == Operation::Division && !q.rules.types.empty()) {
    seconds.high = std::min<Long>(seconds.high, a / 10);
  }
  if (q.operation == Operation::Subtraction) seconds.high = std::min(seconds.high, a);
  if (q.rules.answer) {
    const SecondNumbers giving = SecondsWithAnswerWithin(q.operation, a, *q.rules.answer);
    seconds.low = std::max(seconds.low, giving.low);
    seconds.high = std::min(seconds.high, giving.high);
  }
  return seconds;
}

Count PassingSecondsOneByOne(const Question& q, Long a) {
  const Interval seconds = CandidateSeconds(q, a);
  Count count = 0;
  for (Long b = seconds.low; b <= seconds.high; ++b) {
    count += PairPasses(q.operation, q.carry, a, b, q.rules);
  }
  return count;
}

bool UsesDigitRule(const Question& q) {
  return (q.operation == Operation::Addition || q.operation == Operation::Subtraction) &&
         LimitsCarries(q.carry);
}

// How many of 0 .. x have every place at most its limit.
Count CountWithinPlaceLimits(Long x, const Places& limit) {
  if (x < 0) return 0;
  const Places digits = PlacesOf(x);
  Count count = 0;
  for (int place = 3; place >= 0; --place) {
    Count lower = 1;  // free choices for the places below this one
    for (int below = 0; below < place; ++below) lower *= limit[below] + 1;
    const int digit = digits[place];
    count += std::min(digit, limit[place] + 1) * lower;
    if (digit > limit[place]) return count;
  }
  return count + 1;  // x itself
}

// The second operands in [b.low, x] that pass with first operand a (not for division).
Count PassingUpTo(const Question& q, Long a, Long x) {
  Interval candidates{q.b.low, std::min<Long>(x, q.b.high)};
  if (q.operation == Operation::Subtraction) candidates.high = std::min(candidates.high, a);
  if (candidates.Size() == 0) return 0;
  if (!UsesDigitRule(q)) return candidates.Size();
  const Places places = PlacesOf(a);
  Places limit{};
  for (std::size_t i = 0; i < 4; ++i) {
    limit[i] = q.operation == Operation::Addition ? 9 - places[i] : places[i];
  }
  const Count withoutCarryOrBorrow = CountWithinPlaceLimits(candidates.high, limit) -
                                     CountWithinPlaceLimits(candidates.low - 1, limit);
  return q.carry == CarryRule::None ? withoutCarryOrBorrow
                                    : candidates.Size() - withoutCarryOrBorrow;
}

// The divisors of a among the second operands, in increasing order (every one when a is 0).
std::vector<Long> DivisorsInRange(const Question& q, Long a, std::size_t wanted) {
  std::vector<Long> divisors;
  for (Long b = q.b.low; b <= q.b.high && divisors.size() < wanted; ++b) {
    if (a == 0 || a % b == 0) divisors.push_back(b);
    if (a != 0 && b > a) break;
  }
  return divisors;
}

// The divisors that pass with dividend a, from how many of them divide it: those dividing it when
// the rule wants none left, else those smaller than a that leave something too.
Count PassingDivisors(const Question& q, Long a, Count dividing) {
  if (q.remainder == RemainderRule::None) return dividing;
  const Count smaller = Interval{q.b.low, std::min<Long>(q.b.high, a - 1)}.Size();
  const Count smallerDividing = a == 0 ? 0 : dividing - (a >= q.b.low && a <= q.b.high ? 1 : 0);
  const Count leaving = smaller - smallerDividing;
  switch (q.remainder) {
    case RemainderRule::Every:
      return leaving;
    case RemainderRule::Mixed:
      return dividing + leaving;
    case RemainderRule::None:
      break;
  }
  return dividing;
}

// Passing second operands for every first operand of the range, as running totals.
std::vector<Count> ComputeRunningTotals(const Question& q) {
  const auto size = static_cast<std::size_t>(q.a.Size());
  std::vector<Count> perA(size, 0);
  if (TestsPairByPair(q)) {
    for (Long a = q.a.low; a <= q.a.high; ++a) {
      perA[static_cast<std::size_t>(a - q.a.low)] = PassingSecondsOneByOne(q, a);
    }
  } else if (q.operation == Operation::Division) {
    // Each divisor marks its multiples: about n log n steps for the whole range.
    for (Long b = q.b.low; b <= q.b.high; ++b) {
      for (Long multiple = (q.a.low + b - 1) / b * b; multiple <= q.a.high; multiple += b) {
        ++perA[static_cast<std::size_t>(multiple - q.a.low)];
      }
    }
    for (Long a = q.a.low; a <= q.a.high; ++a) {
      Count& count = perA[static_cast<std::size_t>(a - q.a.low)];
      count = PassingDivisors(q, a, count);
    }
  } else {
    for (Long a = q.a.low; a <= q.a.high; ++a) {
      perA[static_cast<std::size_t>(a - q.a.low)] = PassingUpTo(q, a, q.b.high);
    }
  }
  Count total = 0;
  for (Count& count : perA) count = total += count;
  return perA;
}

// Settings that admit no pair, or only rare ones, are asked about again at every press and every
// apply; the totals of the last few questions are kept, per thread, so those answer at once.
const std::vector<Count>& RunningTotals(const Question& q) {
  struct Remembered {
    Question question;
    std::vector<Count> totals;
  };
  constexpr std::size_t kRemembered = 4;
  thread_local std::vector<Remembered> remembered;
  for (const Remembered& entry : remembered) {
    if (entry.question == q) return entry.totals;
  }
  if (remembered.size() == kRemembered) remembered.erase(remembered.begin());
  remembered.push_back({q, ComputeRunningTotals(q)});
  return remembered.back().totals;
}

// The k-th (from 0) passing second operand for first operand a.
Long NthPassingSecond(const Question& q, Long a, Count k) {
  if (TestsPairByPair(q)) {
    const Interval seconds = CandidateSeconds(q, a);
    for (Long b = seconds.low; b <= seconds.high; ++b) {
      if (PairPasses(q.operation, q.carry, a, b, q.rules) && k-- == 0) return b;
    }
    return seconds.high;  // not reached: k is below the count of passing seconds
  }
  if (q.operation == Operation::Division) {
    if (q.remainder == RemainderRule::None) {
      return DivisorsInRange(q, a, static_cast<std::size_t>(k) + 1).back();
    }
    for (Long b = q.b.low; b <= q.b.high; ++b) {
      if (MeetsRemainderRule(q.remainder, a, b) && k-- == 0) return b;
    }
    return q.b.high;  // not reached: k is below the count of passing divisors
  }
  Long low = q.b.low, high = q.b.high;
  while (low < high) {
    const Long middle = low + (high - low) / 2;
    if (PassingUpTo(q, a, middle) > k) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

// Visits the passing pairs in a fixed order until visit returns false; false when it did.
bool VisitPassingPairs(const Question& q, const std::function<bool(Long a, Long b)>& visit) {
  if (TestsPairByPair(q)) {
    for (Long a = q.a.low; a <= q.a.high; ++a) {
      const Interval seconds = CandidateSeconds(q, a);
      for (Long b = seconds.low; b <= seconds.high; ++b) {
        if (PairPasses(q.operation, q.carry, a, b, q.rules) && !visit(a, b)) return false;
      }
    }
    return true;
  }
  if (q.operation == Operation::Division && q.remainder != RemainderRule::None) {
    // A dividend above 0 passes with no divisor above itself.
    for (Long a = q.a.low; a <= q.a.high; ++a) {
      for (Long b = q.b.low; b <= q.b.high && (a == 0 || b <= a); ++b) {
        if (MeetsRemainderRule(q.remainder, a, b) && !visit(a, b)) return false;
      }
    }
    return true;
  }
  if (q.operation == Operation::Division) {
    for (Long b = q.b.low; b <= q.b.high; ++b) {
      for (Long multiple = (q.a.low + b - 1) / b * b; multiple <= q.a.high; multiple += b) {
        if (!visit(multiple, b)) return false;
      }
    }
    return true;
  }
  // A copy: visit may ask questions of its own, which can push these totals out of the
  // remembered ones.
  const std::vector<Count> totals = RunningTotals(q);
  Count before = 0;
  for (Long a = q.a.low; a <= q.a.high; ++a) {
    const Count upToA = totals[static_cast<std::size_t>(a - q.a.low)];
    // Passing seconds mostly come in runs; a gap is jumped by counting instead of testing.
    Long b = q.b.low;
    for (Count k = 0; k < upToA - before; ++k, ++b) {
      if (!PairPasses(q.operation, q.carry, a, b, q.rules)) b = NthPassingSecond(q, a, k);
      if (!visit(a, b)) return false;
    }
    before = upToA;
  }
  return true;
}

// Whether fits holds for the state of an operation a press may draw: its own, or for
// "足し引き（ランダム）" addition or subtraction.
bool ForSomeOperationDrawn(const WorksheetState& state,
                           const std::function<bool(const WorksheetState&)>& fits) {
  if (state.OpChoice != kChoiceRandomAddSubtract) return fits(state);
  WorksheetState either = state;
  for (Integer opKind : {kOpAdd, kOpSubtract}) {
    either.OpKind = opKind;
    if (fits(either)) return true;
  }
  return false;
}

}  // namespace

std::int64_t CountPassingPairs(const WorksheetState& state, const DrawRules& rules) {
  if (!IsKnownOperation(state.OpKind)) return 0;
  const Question q = QuestionOf(state, rules);
  if (q.a.Size() == 0 || q.b.Size() == 0) return 0;
  return RunningTotals(q).back();
}

bool AnyPairPasses(const WorksheetState& state, const DrawRules& rules) {
  if (!IsKnownOperation(state.OpKind)) return false;
  const Question q = QuestionOf(state, rules);
  if (q.a.Size() == 0 || q.b.Size() == 0) return false;
  // Counting pair by pair takes seconds over the widest ranges, and every apply asks: the first
  // passing pair answers, and a press counts only if its attempts find none.
  if (TestsPairByPair(q)) return !VisitPassingPairs(q, [](Long, Long) { return false; });
  return RunningTotals(q).back() > 0;
}

bool AnyProblemFits(const WorksheetState& state, const DrawRules& rules) {
  return ForSomeOperationDrawn(
      state, [&rules](const WorksheetState& s) { return AnyPairPasses(s, rules); });
}

bool AnyProblemFits(const WorksheetState& state, const DrawRules& rules,
                    const std::function<bool(const Problem&)>& wanted) {
  return ForSomeOperationDrawn(state, [&rules, &wanted](const WorksheetState& s) {
    const Operation operation = OperationOfCode(s.OpKind).value_or(Operation::Division);
    return AnyPassingPair(s, rules, [&](Long a, Long b) { return wanted({operation, a, b}); });
  });
}

bool DrawPassingPairExactly(WorksheetState& s, RandomSource& random, const DrawRules& rules) {
  if (!IsKnownOperation(s.OpKind)) return false;
  const Question q = QuestionOf(s, rules);
  if (q.a.Size() == 0 || q.b.Size() == 0) return false;
  const std::vector<Count>& totals = RunningTotals(q);
  const Count total = totals.back();
  if (total == 0) return false;
  random.Reseed();
  const Count pick = std::min<Count>(
      static_cast<Count>(static_cast<double>(total) * random.NextUniform()), total - 1);
  const auto index = static_cast<std::size_t>(std::upper_bound(totals.begin(), totals.end(), pick) -
                                              totals.begin());
  const Count before = index == 0 ? 0 : totals[index - 1];
  s.OperandA = q.a.low + static_cast<Long>(index);
  s.OperandB = NthPassingSecond(q, s.OperandA, pick - before);
  if (UsesDigitRule(q)) SplitOperandDigits(s);
  return true;
}

void ForEachPassingPair(const WorksheetState& state, const DrawRules& rules,
                        const std::function<void(Long a, Long b)>& visit) {
  if (!IsKnownOperation(state.OpKind)) return;
  const Question q = QuestionOf(state, rules);
  if (q.a.Size() == 0 || q.b.Size() == 0) return;
  VisitPassingPairs(q, [&visit](Long a, Long b) {
    visit(a, b);
    return true;
  });
}

bool AnyPassingPair(const WorksheetState& state, const DrawRules& rules,
                    const std::function<bool(Long a, Long b)>& wanted) {
  if (!IsKnownOperation(state.OpKind)) return false;
  const Question q = QuestionOf(state, rules);
  if (q.a.Size() == 0 || q.b.Size() == 0) return false;
  return !VisitPassingPairs(q, [&wanted](Long a, Long b) { return !wanted(a, b); });
}

}  // namespace tavimo

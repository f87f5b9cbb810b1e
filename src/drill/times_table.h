#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/problem.h"

namespace tavimo {

// The order the facts of the chosen 段 come in: each 段 as it is recited (×1 to ×9), each backwards
// (×9 to ×1, as classes recite it in reverse), or shuffled.
enum class FactOrder { Up, Down, Shuffled };

// How many facts a sheet holds: 15 or 12 as a normal sheet does, or every fact of the chosen 段
// once (81 for all of them) on one sheet.
enum class TimesTableLength { Fifteen, Twelve, AllFacts };

// The 段 are kept as a set of 1 .. 9 in a bit mask (bit d - 1 for the d の段).
struct TimesTableRules {
  std::uint16_t dan = 0;
  FactOrder order = FactOrder::Up;
  bool weakFacts = false;  // weigh the facts children miss most; never with AllFacts
  TimesTableLength length = TimesTableLength::Fifteen;

  bool operator==(const TimesTableRules&) const = default;
};

inline constexpr std::uint16_t kAllDan = 0x1ff;

constexpr std::uint16_t DanBit(int dan) {
  return static_cast<std::uint16_t>(1U << (dan - 1));
}

// Rules a sheet can be made of: at least one 段 of 1 .. 9, and no weights on a sheet that holds
// every fact once.
bool Valid(const TimesTableRules& rules);

// The chosen facts, each 段 in increasing order, in the order a round of Up gives them.
std::vector<Problem> FactsOf(std::uint16_t dan);

// How often a fact comes in each cycle: once, and with weakFacts once more for a fact of the 6,
// 7 and 8 の段 and once more for each of 4×9, 6×7, 7×4 and 8×7, the facts children miss most
// (so 6×7 comes three times).
int WeightOf(const Problem& fact, bool weakFacts);

int ProblemsOnSheet(const TimesTableRules& rules);

// The facts of the sheet at place (1 ..) of a set. The sheets take their facts one after another
// from one stream of cycles: each cycle has every chosen fact once, in the order asked, and then,
// when weighted, the facts of weight two or more again and those of weight three once more. So
// every fact comes once before any comes again, on a sheet and across the set.
std::vector<Problem> TimesTableSheet(const TimesTableRules& rules, std::uint64_t seed, int place);

}  // namespace tavimo

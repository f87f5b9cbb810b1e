// Lists, per operation, carry rule and kind of sheet, the free ranges where the fewest pairs pass
// (but some do): the settings on which a random attempt succeeds least often.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/exact_draw.h"

namespace {

struct Found {
  int low, high;
  double chance;  // of one random attempt passing
};

}  // namespace

int main() {
  using namespace tavimo;
  const int step = 50;
  std::printf("%-7s %-5s %-7s %-13s %s\n", "sheet", "op", "carry", "range", "chance/attempt");
  for (bool column : {false, true}) {
    for (Integer op = kOpAdd; op <= kOpDivide; ++op) {
      for (Integer carry = kCarryMixed; carry <= kCarryRequired; ++carry) {
        if (op >= kOpMultiply && carry > kCarryMixed) continue;
        std::vector<Found> found;
        for (int low = 0; low <= 9999; low += step) {
          for (int high = low; high <= 9999;
               high = high + step > 9999 && high < 9999 ? 9999 : high + step) {
            WorksheetState s;
            s.OpChoice = kChoiceFixed;
            s.OpKind = op;
            s.CarryMode = carry;
            s.RangeMin = static_cast<Integer>(low);
            s.RangeSpan = static_cast<Integer>(high - low + 1);
            const auto passing = CountPassingPairs(s, {.divisorAtMostThreeDigits = column});
            if (passing == 0) continue;
            const double pairs = double(high - low + 1) * double(high - low + 1);
            found.push_back({low, high, double(passing) / pairs});
          }
        }
        std::sort(found.begin(), found.end(),
                  [](const Found& x, const Found& y) { return x.chance < y.chance; });
        for (std::size_t i = 0; i < std::min<std::size_t>(2, found.size()); ++i) {
          std::printf("%-7s %-5d %-7d %5d..%-5d  %.3g\n", column ? "column" : "normal", op, carry,
                      found[i].low, found[i].high, found[i].chance);
        }
      }
    }
  }
}

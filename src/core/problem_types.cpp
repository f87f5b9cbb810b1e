#include "core/problem_types.h"

#include <algorithm>
#include <array>

#include "core/pair_rules.h"

namespace tavimo {

namespace {

// Whether each column of a + b carries, ones first, counting the carry it took from below.
std::array<bool, 4> CarriesOf(Long a, Long b) {
  const Places first = PlacesOf(a), second = PlacesOf(b);
  std::array<bool, 4> carries{};
  int carry = 0;
  for (std::size_t place = 0; place < carries.size(); ++place) {
    carry = first[place] + second[place] + carry >= 10 ? 1 : 0;
    carries[place] = carry == 1;
  }
  return carries;
}

bool CarriesOnlyIn(Long a, Long b, std::size_t only) {
  const std::array<bool, 4> carries = CarriesOf(a, b);
  for (std::size_t place = 0; place < carries.size(); ++place) {
    if (carries[place] != (place == only)) return false;
  }
  return true;
}

bool CarriesInAChain(Long a, Long b) {
  const std::array<bool, 4> carries = CarriesOf(a, b);
  for (std::size_t place = 1; place < carries.size(); ++place) {
    if (carries[place - 1] && carries[place]) return true;
  }
  return false;
}

// A column that borrows takes from the next place of the first number; when that place holds 0,
// it can give only by borrowing in turn. A first number at least the second always has a higher
// place to borrow from.
bool BorrowsFromAZero(Long a, Long b) {
  if (a < b) return false;
  const Places first = PlacesOf(a), second = PlacesOf(b);
  int borrow = 0;
  for (std::size_t place = 0; place + 1 < first.size(); ++place) {
    borrow = first[place] - borrow < second[place] ? 1 : 0;
    if (borrow == 1 && first[place + 1] == 0) return true;
  }
  return false;
}

bool HasZeroBelowItsFirstDigit(Long value) {
  for (; value >= 10; value /= 10) {
    if (value % 10 == 0) return true;
  }
  return false;
}

bool HasZeroDigit(Long value) {
  return value % 10 == 0 || HasZeroBelowItsFirstDigit(value);
}

}  // namespace

bool IsOfType(const Problem& p, ProblemType type) {
  if (p.operation != OperationOfType(type)) return false;
  switch (type) {
    case ProblemType::CarryOnes:
      return CarriesOnlyIn(p.a, p.b, 0);
    case ProblemType::CarryTens:
      return CarriesOnlyIn(p.a, p.b, 1);
    case ProblemType::CarryChain:
      return CarriesInAChain(p.a, p.b);
    case ProblemType::BorrowZero:
      return BorrowsFromAZero(p.a, p.b);
    case ProblemType::QuotientZero:
      return p.b != 0 && HasZeroBelowItsFirstDigit(p.a / p.b);
    case ProblemType::MultiplierZero:
      return HasZeroDigit(p.b);
  }
  return false;
}

bool IsOfAnyType(const Problem& p, const std::vector<ProblemType>& types) {
  return types.empty() || std::any_of(types.begin(), types.end(),
                                      [&](ProblemType type) { return IsOfType(p, type); });
}

}  // namespace tavimo

/*
 * Checks the digit-pair table: each pair's caption and name, DigitPairOf turning range modes 1 to
 * 9 into table entries and rejecting other modes, and ClosureOf deciding whether a pair can serve
 * an operation on a normal or column sheet.
 */
#include "core/digit_pair.h"

#include <gtest/gtest.h>

namespace tavimo {
namespace {

TEST(DigitPair, CaptionAndNameSpellTheDigitsOfEachOperand) {
  std::u16string captions;
  std::string names;
  // Captions and names are joined in table order with a trailing space each, so the expected
  // strings also fix the order and the count of nine pairs.
  for (const DigitPair& pair : kDigitPairs) {
    captions += DigitPairCaption(pair) + u" ";
    names += DigitPairName(pair) + " ";
  }
  EXPECT_EQ(captions,
            u"1桁－2桁 2桁－1桁 2桁－2桁 2桁－3桁 3桁－2桁 3桁－3桁 3桁－4桁 4桁－3桁 4桁－4桁 ");
  EXPECT_EQ(names, "1-2 2-1 2-2 2-3 3-2 3-3 3-4 4-3 4-4 ");
}

TEST(DigitPair, RangeModesOutsideOneToNineHaveNoPair) {
  EXPECT_FALSE(DigitPairOf(0));
  EXPECT_FALSE(DigitPairOf(10));
  EXPECT_FALSE(DigitPairOf(-1));
  // Mode 7 has a four-digit second operand, matching the seventh caption, 3桁－4桁.
  EXPECT_EQ(DigitPairOf(7)->secondDigits, 4);
}

struct ClosureCase {
  const char* name;
  int rangeMode;
  Operation operation;
  SheetKind kind;
  PairClosure closure;
};

TEST(DigitPair, ClosureOfAPairFollowsTheOperationAndTheSheet) {
  // Mode 9 (4桁－4桁) is open for division on a normal sheet but DivisorTooLong in a column, while
  // mode 8 (4桁－3桁) stays open in a column. Mode 7 (3桁－4桁) in a column reports ShorterFirst, not
  // the divisor length, so that check wins.
  const ClosureCase cases[] = {
      {"nominal: additions take every pair", 1, Operation::Addition, SheetKind::Normal,
       PairClosure::Open},
      {"nominal: products take the shorter first", 4, Operation::Multiplication, SheetKind::Column,
       PairClosure::Open},
      {"nominal: a subtraction needs the larger first", 7, Operation::Subtraction,
       SheetKind::Normal, PairClosure::ShorterFirst},
      {"nominal: so does either operation", 1, Operation::Either, SheetKind::Normal,
       PairClosure::ShorterFirst},
      {"nominal: and a division", 4, Operation::Division, SheetKind::Normal,
       PairClosure::ShorterFirst},
      {"edge: a four-digit divisor on a normal sheet", 9, Operation::Division, SheetKind::Normal,
       PairClosure::Open},
      {"edge: a four-digit divisor in a column", 9, Operation::Division, SheetKind::Column,
       PairClosure::DivisorTooLong},
      {"edge: a three-digit divisor in a column", 8, Operation::Division, SheetKind::Column,
       PairClosure::Open},
      {"edge: shorter first comes before the divisor's length", 7, Operation::Division,
       SheetKind::Column, PairClosure::ShorterFirst},
  };
  for (const ClosureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The dereference relies on every case using a range mode from 1 to 9.
    EXPECT_EQ(ClosureOf(*DigitPairOf(c.rangeMode), c.operation, c.kind), c.closure);
  }
}

}  // namespace
}  // namespace tavimo

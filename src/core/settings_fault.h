#pragma once

namespace tavimo {

// Why no settings dialog would apply a sheet's settings, as a value with the numbers at
// fault: the desktop, the web page and `make` each put it into their own words.
struct SettingsFault {
  enum class Kind {
    MixedOnColumnSheet,      // column sheets have one operation
    ProblemsPerSheet,        // value: the count asked, which is neither 15 nor 12
    ColumnProblemsPerSheet,  // column sheets hold 15
    CarryRuleUnknown,        // value: the state's code of a CarryRule that names none
    CarryRuleWithoutCarry,   // multiplication and division take CarryRule::Mixed only
    RangeModeUnknown,        // value: the range mode, neither free nor a digit pair
    BoundOutside,            // value: a bound of the free range outside 0 .. 9999
    MinimumAboveMaximum,     // value: the minimum, other: the maximum
    ShorterNumberFirst,      // value: the range mode of the pair
    ColumnDivisorTooLong,    // value: the range mode of the pair
    RemainderNotDivision,    // a remainder rule on a sheet without division
    CheckLineNotDivision,    // a check line on a sheet without division
    TypeNotOperation,        // value: the place in kProblemTypes of a type of another operation
  };
  Kind kind = Kind::MixedOnColumnSheet;
  int value = 0;
  int other = 0;

  bool operator==(const SettingsFault&) const = default;
};

}  // namespace tavimo

#pragma once

#include <string>

namespace tavimo {

// The shortest decimal text that reads back as the same double, written as std::to_chars writes
// it (fixed or scientific, whichever is shorter). The program is built with standard libraries
// that lack a floating-point to_chars, and every build must write the same bytes; the text never
// depends on the C locale, which a toolkit may have set to the user's.
std::string ShortestDecimal(double value);

// The value rounded to the nearest thousandth, without trailing zeros ("12.5", "-0.125", "3"): the
// positions of printed pages, to a precision far below a printer's dot.
std::string ThousandthsDecimal(double value);

}  // namespace tavimo

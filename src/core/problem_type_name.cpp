/*
 * Maps each problem type to its fixed name and back. The reverse lookup tries the types of
 * kProblemTypes in turn, so only an exact, case-sensitive spelling matches.
 */
#include "core/problem_type_name.h"

namespace tavimo {

std::string_view ProblemTypeName(ProblemType type) {
  switch (type) {
    case ProblemType::CarryOnes:
      return "carry-ones";
    case ProblemType::CarryTens:
      return "carry-tens";
    case ProblemType::CarryChain:
      return "carry-chain";
    case ProblemType::BorrowZero:
      return "borrow-zero";
    case ProblemType::QuotientZero:
      return "quotient-zero";
    case ProblemType::MultiplierZero:
      return "multiplier-zero";
  }
  // Reached only by a value outside the enumerators, which reads as the first type.
  return "carry-ones";
}

std::optional<ProblemType> ProblemTypeNamed(std::string_view name) {
  for (ProblemType type : kProblemTypes) {
    if (ProblemTypeName(type) == name) return type;
  }
  // An unknown name gives nothing, for the caller to reject.
  return std::nullopt;
}

}  // namespace tavimo

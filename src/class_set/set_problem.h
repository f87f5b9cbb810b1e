#pragma once

#include <cstdint>

#include "core/worksheet_state.h"

namespace tavimo {

// One problem of a sheet as it is printed: a op b = answer, op kOpAdd .. kOpDivide.
struct SetProblem {
  Integer opKind = kOpNone;
  Long a = 0;
  Long b = 0;
  Long answer = 0;

  bool operator==(const SetProblem&) const = default;
};

SetProblem ProblemOf(Integer opKind, Long a, Long b);

// Which problems count as the same: the operation and both operands, where a + b and b + a (and
// a × b and b × a) are one problem. Operands lie within 0 .. 9999.
using ProblemKey = std::uint32_t;
ProblemKey KeyOf(Integer opKind, Long a, Long b);
inline ProblemKey KeyOf(const SetProblem& p) {
  return KeyOf(p.opKind, p.a, p.b);
}
Integer OpKindOfKey(ProblemKey key);

// Whether the operation and operand order do not matter: a + b is b + a.
constexpr bool IsSymmetricOperation(Integer opKind) {
  return opKind == kOpAdd || opKind == kOpMultiply;
}

}  // namespace tavimo

#pragma once

#include <cstdint>

#include "core/problem.h"

namespace tavimo {

// Which problems count as the same: the operation and both operands, where a + b and b + a (and
// a × b and b × a) are one problem. Operands lie within 0 .. 9999.
using ProblemKey = std::uint32_t;
ProblemKey KeyOf(const Problem& problem);
Operation OperationOfKey(ProblemKey key);

// Whether the operand order does not matter: a + b is b + a.
constexpr bool IsSymmetricOperation(Operation operation) {
  return operation == Operation::Addition || operation == Operation::Multiplication;
}

}  // namespace tavimo

/*
 * Maps each Operation to its short name and back, through one five-entry table.
 */
#include "core/operation_name.h"

#include <array>

namespace tavimo {

namespace {

struct NamedOperation {
  Operation operation;
  std::string_view name;
};

constexpr std::array<NamedOperation, 5> kOperationNames{{
    {Operation::Addition, "add"},
    {Operation::Subtraction, "sub"},
    {Operation::Either, "mixed"},
    {Operation::Multiplication, "mul"},
    {Operation::Division, "div"},
}};

}  // namespace

std::string_view OperationName(Operation operation) {
  for (const NamedOperation& named : kOperationNames) {
    if (named.operation == operation) return named.name;
  }
  // Reached only for a value outside the five enumerators, which is then named like addition.
  return "add";
}

std::optional<Operation> OperationNamed(std::string_view name) {
  for (const NamedOperation& named : kOperationNames) {
    // Matching is exact and case-sensitive, so "Add" or " add" gives no operation.
    if (named.name == name) return named.operation;
  }
  return std::nullopt;
}

}  // namespace tavimo

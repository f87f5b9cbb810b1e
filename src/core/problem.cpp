/*
 * Computes a problem's answer and remainder, and converts between Operation, OpKind codes and the
 * printed signs.
 */
#include "core/problem.h"

namespace tavimo {

Long AnswerOf(const Problem& p) {
  switch (p.operation) {
    case Operation::Addition:
      return p.a + p.b;
    case Operation::Subtraction:
      return p.a - p.b;
    case Operation::Multiplication:
      return p.a * p.b;
    case Operation::Division:
      // Integer division truncates: 17 ÷ 5 gives 3, and RemainderOf gives 2.
      return p.a / p.b;
    case Operation::Either:
      break;
  }
  // Either has no answer of its own and yields 0.
  return 0;
}

Long RemainderOf(const Problem& p) {
  return p.operation == Operation::Division ? p.a % p.b : 0;
}

std::optional<Operation> OperationOfCode(Integer opKind) {
  switch (opKind) {
    case kOpAdd:
      return Operation::Addition;
    case kOpSubtract:
      return Operation::Subtraction;
    case kOpMultiply:
      return Operation::Multiplication;
    case kOpDivide:
      return Operation::Division;
    default:
      // Any code other than the four gives no operation.
      return std::nullopt;
  }
}

Integer CodeOf(Operation operation) {
  switch (operation) {
    case Operation::Addition:
      return kOpAdd;
    case Operation::Subtraction:
      return kOpSubtract;
    case Operation::Multiplication:
      return kOpMultiply;
    case Operation::Division:
      return kOpDivide;
    case Operation::Either:
      break;
  }
  // Either has no code of its own and maps to kOpNone.
  return kOpNone;
}

char16_t SignOf(Operation operation) {
  switch (operation) {
    case Operation::Addition:
      return u'＋';
    case Operation::Subtraction:
      return u'－';
    case Operation::Multiplication:
      return u'×';
    case Operation::Division:
      return u'÷';
    case Operation::Either:
      break;
  }
  // Either prints as ±, the sign of a sheet that mixes addition and subtraction.
  return u'±';
}

char16_t SignOfCode(Integer opKind) {
  // An unknown code falls back to Division and so prints ÷.
  return SignOf(OperationOfCode(opKind).value_or(Operation::Division));
}

}  // namespace tavimo

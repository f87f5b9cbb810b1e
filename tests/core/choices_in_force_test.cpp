#include "core/choices_in_force.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavimo {
namespace {

// The session's choices after a teacher asked for remainders, check lines and one type of each
// operation: what each operation's sheet draws by.
TEST(ChoicesInForce, EachOperationKeepsOnlyWhatItsProblemsCanBe) {
  ProblemChoices session;
  session.remainder = RemainderRule::Every;
  session.checkLine = true;
  session.types = {ProblemType::CarryOnes, ProblemType::BorrowZero, ProblemType::QuotientZero,
                   ProblemType::MultiplierZero};
  session.answer = NumberBounds{0, 100};
  struct Case {
    Operation operation;
    bool remainderKept;
    std::vector<ProblemType> types;
  };
  const Case cases[] = {
      {Operation::Addition, false, {ProblemType::CarryOnes}},
      {Operation::Subtraction, false, {ProblemType::BorrowZero}},
      {Operation::Either, false, {ProblemType::CarryOnes, ProblemType::BorrowZero}},
      {Operation::Multiplication, false, {ProblemType::MultiplierZero}},
      {Operation::Division, true, {ProblemType::QuotientZero}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("operation " + std::to_string(static_cast<int>(c.operation)));
    const ProblemChoices inForce = ChoicesInForce(session, c.operation);
    EXPECT_EQ(inForce.remainder, c.remainderKept ? RemainderRule::Every : RemainderRule::None);
    EXPECT_EQ(inForce.checkLine, c.remainderKept);
    EXPECT_EQ(inForce.types, c.types);
    EXPECT_EQ(inForce.answer, session.answer);
  }
}

// A type the teacher chose for another operation is dropped, never left to refuse every problem.
TEST(ChoicesInForce, OnlyTypesOfAnotherOperationLeaveNoFilter) {
  ProblemChoices session;
  session.types = {ProblemType::QuotientZero};
  EXPECT_TRUE(ChoicesInForce(session, Operation::Addition).IsDefault());
}

}  // namespace
}  // namespace tavimo

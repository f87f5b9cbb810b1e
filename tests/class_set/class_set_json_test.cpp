/*
 * Checks the JSON text a class set is written as. With a one-problem pool, every sheet's problems
 * are known, so the whole string can be compared. Across the other operations it checks the op
 * names, and that digit-pair settings leave the range fields out.
 */
#include "class_set/class_set_json.h"

#include <gtest/gtest.h>

#include "class_set/set_settings.h"

namespace tavimo {
namespace {

// 8 − 8 is the only problem over 8 .. 8, so the whole set is known in advance.
TEST(ClassSetJson, WritesEverySheetWithItsCodeNameAndProblems) {
  ClassSetRequest request =
      RequestOf(FreeRange(Operation::Subtraction, CarryRule::Mixed, 8, 8, 12), kNoChoice, 1, 5);
  request.settings.title = u"ひき算「れんしゅう」";
  // The first name holds a quote and a backslash, which the JSON must show escaped.
  request.names = {u"O\"Brien\\", u"上田"};
  const ClassSetResult result = MakeClassSet(request);
  ASSERT_TRUE(result.Made());
  std::string problems;
  // Twelve problems for the one sheet, as the settings ask, each 8 − 8 with answer 0.
  for (int i = 0; i < 12; ++i) {
    problems += std::string(i > 0 ? "," : "") + R"({"op":"sub","a":8,"b":8,"answer":0})";
  }
  // The sheet codes are read from the result rather than written out; everything else in the
  // string is fixed.
  const std::string sheets = R"([{"code":")" + result.set.sheets[0].code +
                             R"(","name":"O\"Brien\\","problems":[)" + problems +
                             R"(],"place":1},{"code":")" + result.set.sheets[1].code +
                             R"(","name":"上田","problems":[)" + problems + R"(],"place":2}])";
  EXPECT_EQ(ClassSetJson(result.set),
            R"({"sheets":)" + sheets +
                R"(,"title":"ひき算「れんしゅう」","settings":{"kind":"normal","operation":"sub",)"
                R"("rangeMode":0,"minimum":8,"maximum":8,"carryMode":1,"problemsPerSheet":12},)"
                R"("choices":{"noRepeatOnSheet":false,"noRepeatInSet":false,)"
                R"("noTrivialProblems":false},"seed":5,"available":1,"needed":1})");
}

TEST(ClassSetJson, NamesEachOperationAndLeavesTheFreeRangeOutOfDigitPairs) {
  for (const auto& [operation, name] : {std::pair{Operation::Addition, R"("op":"add")"},
                                        std::pair{Operation::Multiplication, R"("op":"mul")"},
                                        std::pair{Operation::Division, R"("op":"div")"}}) {
    const ClassSetResult result = MakeClassSet(RequestOf(DigitPair(operation, 3), kEveryChoice, 1));
    ASSERT_TRUE(result.Made());
    const std::string json = ClassSetJson(result.set);
    EXPECT_NE(json.find(name), std::string::npos) << json;
    // Under digit-pair settings the text holds no minimum field.
    EXPECT_EQ(json.find("minimum"), std::string::npos) << json;
  }
}

}  // namespace
}  // namespace tavimo

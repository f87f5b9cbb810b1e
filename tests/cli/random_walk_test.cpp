#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/driver.h"
#include "core/sheet_header.h"
#include "core/sheet_text.h"

namespace tavimo {
namespace {

// Long seeded walks through the program as a user would take it: presses, backs, clears, applies
// with other settings, and switches between the kinds of sheet. After every step the sheets must
// still agree with the count.
class Walk {
 public:
  explicit Walk(std::uint64_t seed) : driver_(DriverOptions{.seed = seed, .printTo = {}, .documentsTo = {}}), pick_(seed) {}

  void Step() {
    const int roll = Below(100);
    if (roll < 55) {
      Run(Main() + ".Command12");
    } else if (roll < 67) {
      Run(Main() + ".Command11");
    } else if (roll < 71) {
      Run(Main() + ".Command4");
    } else if (roll < 93) {
      ApplyOtherSettings();
    } else {
      Run(Main() + ".ItemKazu");
      Run(Dialog() + ".Command2");
      Run(Dialog() + ".Command1");
    }
  }

  void CheckSheets() const {
    const WorksheetState& s = driver_.App().State();
    ASSERT_GE(s.ProblemCount, 0);
    ASSERT_LE(s.ProblemCount, s.ProblemLimit);
    if (s.ProblemText.empty()) {
      ASSERT_EQ(s.ProblemCount, 0);
      return;
    }
    const SheetKind kind = IsColumn() ? SheetKind::Column : SheetKind::Normal;
    // On column sheets back and the header-gap repair may leave the title line without its end
    // marker and breaks; what stands before them is always there.
    std::u16string problemHeader = ProblemHeader(kind, s.PrintTitle);
    problemHeader.resize(problemHeader.size() - (kind == SheetKind::Column ? 7 : 0));
    const std::u16string answerHeader = AnswerHeader(kind, s.PrintTitle);
    ASSERT_TRUE(s.ProblemText.starts_with(problemHeader))
        << ToUtf8(s.ProblemText) << "|" << ToUtf8(problemHeader) << "|" << Main();
    ASSERT_TRUE(s.AnswerText.starts_with(answerHeader)) << ToUtf8(s.AnswerText);
    const int answers = CountProblemNumbers(s.AnswerText.substr(answerHeader.size()));
    ASSERT_EQ(answers, s.ProblemCount) << ToUtf8(s.AnswerText);
    const int rowsProblems = kind == SheetKind::Column ? s.ProblemCount - s.ProblemCount % 3
                                                       : s.ProblemCount;
    ASSERT_EQ(CountProblemNumbers(s.ProblemText.substr(problemHeader.size())), rowsProblems)
        << ToUtf8(s.ProblemText);
    ASSERT_TRUE(s.AnswerText.ends_with(u"\r\n\r\n\r\n"));
  }

  bool Ended() const { return driver_.HasEnded(); }

 private:
  static int CountProblemNumbers(std::u16string_view body) {
    return static_cast<int>(std::count(body.begin(), body.end(), kFullWidthOpenParen));
  }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }

  bool IsColumn() const { return driver_.App().FindWindow("Tavimo2") != nullptr; }
  std::string Main() const { return IsColumn() ? "Tavimo2" : "Tavimo"; }
  std::string Dialog() const { return IsColumn() ? "KazuSet2" : "KazuSet"; }

  void Run(const std::string& target, const std::string& verb = "click") {
    std::ostringstream ignored;
    const auto error = driver_.Execute(verb + " " + target, ignored);
    ASSERT_FALSE(error.has_value()) << verb << " " << target << ": " << *error;
  }

  void ApplyOtherSettings() {
    Run(Main() + ".ItemKazu");
    const char* operations[] = {"Option3", "Option4", "Option5", "Option6", "Option7"};
    Run(Dialog() + "." + operations[Below(5)]);
    Run(Dialog() + ".Option" + std::to_string(Below(3) == 0 ? 8 : 11 + Below(9)));
    const char* carries[] = {"Option1", "Option2", "Option20"};
    Run(Dialog() + "." + carries[Below(3)]);
    Run(Dialog() + (Below(2) == 0 ? ".Option9" : ".Option10"));
    const int low = Below(10) == 0 ? Below(10000) : Below(60);
    const int high = low + Below(10) * Below(300) - Below(3);
    Run(Dialog() + ".Text1 " + std::to_string(low), "type");
    Run(Dialog() + ".Text2 " + std::to_string(high), "type");
    if (Below(4) == 0) Run(Dialog() + ".Text3 ドリル （" + std::to_string(Below(9)) + "）", "type");
    Run(Dialog() + ".Command1");
  }

  Driver driver_;
  std::mt19937_64 pick_;
};

TEST(RandomWalk, SheetsAgreeWithTheCountAfterEveryStep) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Walk walk(seed);
    walk.Step();  // the first apply comes through the dialog that is open
    for (int step = 0; step < 80 && !walk.Ended(); ++step) {
      ASSERT_NO_FATAL_FAILURE(walk.Step());
      ASSERT_NO_FATAL_FAILURE(walk.CheckSheets()) << "after step " << step;
    }
  }
}

}  // namespace
}  // namespace tavimo

/*
 * Tests that the driver saves the column answer key, or the normal sheet's PDF, into a print
 * folder. KeptDocuments stands in for the folder outputs. Each PDF printer it hands out is a
 * Keeper that appends every whole PrintDocument to the shared documents list. Each run feeds the
 * driver click lines and then checks for one kept document, the printed count, the status line and
 * the key's text. That text is compared with WorkColumnProblem and WorkedText applied to the
 * sheet's own problems.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/driver.h"
#include "core/sheet_text.h"
#include "core/utf8.h"
#include "ui/main_window_controls.h"
#include "worked/work_column_problem.h"
#include "worked/worked_text.h"

namespace tavimo {
namespace {

// A print folder that keeps the whole documents it is given, as the driver hands them over.
class KeptDocuments final : public FolderOutputs {
 public:
  // No folder is ever reported as not ready, and no document folder is ever given.
  std::optional<std::string> ReadyFolder(const std::string&) override { return std::nullopt; }
  std::unique_ptr<FolderPrinter> PdfPrinter(const std::string&, bool) override {
    // Every Keeper holds a reference to this object's documents, so it must not outlive the
    // KeptDocuments that made it.
    return std::make_unique<Keeper>(documents);
  }
  std::unique_ptr<DocumentSink> DocumentFolder(const std::string&) override { return nullptr; }

  std::vector<PrintDocument> documents;

 private:
  class Keeper final : public FolderPrinter {
   public:
    explicit Keeper(std::vector<PrintDocument>& kept) : kept_(kept) {}
    ServiceResult ShowSetupDialog() override { return ServiceResult::Success(); }
    ServiceResult SetFontFace(std::u16string_view) override { return ServiceResult::Success(); }
    ServiceResult SetFontSize(double) override { return ServiceResult::Success(); }
    // Plain text printing is accepted and dropped; only whole documents are kept.
    ServiceResult Print(std::u16string_view) override { return ServiceResult::Success(); }
    ServiceResult EndDocument() override { return ServiceResult::Success(); }
    ServiceResult Print(const PrintDocument& document) override {
      kept_.push_back(document);
      return ServiceResult::Success();
    }

   private:
    std::vector<PrintDocument>& kept_;
  };
};

// The key's text art from the title line on: "\n（n）\n" and the worked problem, for every problem.
std::u16string ExpectedProblems(const WorksheetState& state, Integer opKind,
                                const WorkedOptions& marks) {
  // Problems are numbered from 1, and ColA and ColB are read at the same index, so the expected
  // text follows the sheet's own order.
  std::u16string text;
  for (int n = 1; n <= state.ProblemCount; ++n) {
    const std::optional<WorkedProblem> worked =
        WorkColumnProblem(opKind, state.ColA[n], state.ColB[n], marks);
    // A problem that cannot be worked turns the whole text into a marker string, which fails the
    // comparison instead of silently skipping the problem.
    if (!worked) return u"(cannot be worked)";
    text += u"\n（";
    text += FullWidthNumber(n);
    text += u"）\n";
    text += WorkedText(*worked);
    text += u"\n";
  }
  return text;
}

struct KeyRun {
  const char* name;
  std::vector<std::string> lines;  // after the switch to column sheets
  Integer opKind;
  WorkedOptions marks;
};

// "筆算の解答をPDFに保存…" in the driver with a print folder: the key is the next print job,
// counted in "printed", and its text twin holds each problem of the sheet worked out, with the
// marks chosen.
TEST(DriverKey, SavesTheKeyIntoThePrintFolderWithItsTextArt) {
  const KeyRun runs[] = {
      {"nominal: additions with their carries",
       {"click KazuSet2.Option16", "click KazuSet2.Command1"},
       kOpAdd,
       {}},
      {"nominal: subtractions without borrow marks",
       {"click KazuSet2.Option4", "click KazuSet2.Option16", "click KazuSet2.Option20",
        "click KazuSet2.Command1", "click Tavimo2.ItemBorrowMarks"},
       kOpSubtract,
       {.carryMarks = true, .productCarryMarks = true, .borrowMarks = false}},
      {"nominal: products without carry marks",
       {"click KazuSet2.Option6", "click KazuSet2.Option15", "click KazuSet2.Command1",
        "click Tavimo2.ItemCarryMarks"},
       kOpMultiply,
       {.carryMarks = false, .productCarryMarks = false, .borrowMarks = true}},
      {"nominal: divisions",
       {"click KazuSet2.Option7", "click KazuSet2.Option15", "click KazuSet2.Command1"},
       kOpDivide,
       {}},
  };
  for (const KeyRun& run : runs) {
    SCOPED_TRACE(run.name);
    KeptDocuments folder;
    // A fixed seed makes the drawn problems the same on every run.
    Driver driver(DriverOptions{.seed = 4, .printTo = "keys", .documentsTo = {}}, &folder);
    std::ostringstream out;
    // This first click switches to column sheets, and each run's own clicks follow it.
    std::vector<std::string> lines = {"click KazuSet.Command2"};
    lines.insert(lines.end(), run.lines.begin(), run.lines.end());
    for (int press = 0; press < 7; ++press) lines.push_back("click Tavimo2.Command12");
    // The key is saved last, after the run's mark toggles, so those toggles apply to it.
    lines.push_back("click Tavimo2.ItemKey");
    for (const std::string& line : lines) ASSERT_FALSE(driver.Execute(line, out)) << line;

    ASSERT_EQ(folder.documents.size(), 1u);
    EXPECT_EQ(driver.Outputs().printed, 1);
    // The expected key is built from the state the driver ends in, so it holds whichever problems
    // this seed drew.
    const WorksheetState& state = driver.App().State();
    const std::u16string& text = folder.documents[0].text;
    const std::u16string title = u"　　宿　題　－解　答－\n";
    ASSERT_TRUE(text.starts_with(title)) << ToUtf8(text);
    // Both sides are converted to UTF-8, so a mismatch is printed readably.
    EXPECT_EQ(ToUtf8(text.substr(title.size())),
              ToUtf8(ExpectedProblems(state, run.opKind, run.marks)));
    const Form& window = *driver.App().FindWindow(main_window::kColumnWindow);
    EXPECT_EQ(window.At(main_window::kStatusLine).text, u"筆算の解答をPDFに保存しました。");
  }
}

TEST(DriverKey, SavesBothSheetsIntoThePrintFolderToo) {
  KeptDocuments folder;
  Driver driver(DriverOptions{.seed = 4, .printTo = "sheets", .documentsTo = {}}, &folder);
  std::ostringstream out;
  for (const char* line :
       {"click KazuSet.Command1", "click Tavimo.Command12", "click Tavimo.ItemPdf"}) {
    ASSERT_FALSE(driver.Execute(line, out)) << line;
  }
  ASSERT_EQ(folder.documents.size(), 1u);
  // Unlike the key, the sheets' PDF comes with an empty text twin.
  EXPECT_TRUE(folder.documents[0].text.empty()) << "no text twin";
  EXPECT_EQ(driver.Outputs().printed, 1);
  EXPECT_EQ(driver.App().FindWindow(main_window::kNormalWindow)->At(main_window::kStatusLine).text,
            u"問題と解答をPDFに保存しました。");
}

}  // namespace
}  // namespace tavimo

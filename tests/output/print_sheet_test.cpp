/*
 * Checks the print path in two parts. PrintJobFor turns a sheet's kind, side and a size limit into
 * a job's text, face and point size. PrintSheet then drives a Printer through its dialog, face,
 * size, print and end steps. The fake printer records each step it is asked for and fails the one
 * it is told to, so the tests can see which steps run, in what order, and which outcome each
 * failure leads to.
 */
#include "output/print_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet_faces.h"

namespace tavimo {
namespace {

// One table row: kind, side and limit go in, and the prefix, face and points are what the job must
// carry.
struct JobCase {
  const char* name;
  SheetKind kind;
  SheetSide side;
  Integer limit;
  std::u16string prefix;
  std::u16string face;
  double points;
};

TEST(PrintJobTable, PrefixFaceAndSizeFollowTheSheet) {
  // Read across the rows. A Normal sheet gets one leading line break at limit 15 and none at 12,
  // while a Column sheet gets two at either limit. In these rows only the column problem side
  // takes the fixed-pitch face. A limit of 15 keeps 15 points, 12 gives 19, and 0 gives 0 points.
  const JobCase cases[] = {JobCase{"normal_15", SheetKind::Normal, SheetSide::Problems, 15, u"\r\n",
                                   kProportionalGothic, 15},
                           JobCase{"normal_12_no_blank_line", SheetKind::Normal, SheetSide::Answers,
                                   12, u"", kProportionalGothic, 19},
                           JobCase{"column_problems_fixed_pitch", SheetKind::Column,
                                   SheetSide::Problems, 15, u"\r\n\r\n", kFixedPitchGothic, 15},
                           JobCase{"column_answers", SheetKind::Column, SheetSide::Answers, 15,
                                   u"\r\n\r\n", kProportionalGothic, 15},
                           JobCase{"column_after_a_12_sheet", SheetKind::Column,
                                   SheetSide::Problems, 12, u"\r\n\r\n", kFixedPitchGothic, 19},
                           JobCase{"nothing_applied_keeps_the_size", SheetKind::Normal,
                                   SheetSide::Problems, 0, u"", kProportionalGothic, 0}};
  for (const JobCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row passes the same box text, so any difference in job.text can come only from the
    // prefix.
    const PrintJob job = PrintJobFor(c.kind, c.side, u"　（１）", c.limit);
    EXPECT_EQ(job.text, c.prefix + u"　（１）");
    EXPECT_EQ(job.face, c.face);
    EXPECT_EQ(job.points, c.points);
  }
}

// Records the steps it is asked for; any step can be made to fail.
class FakePrinter final : public Printer {
 public:
  // Each override only hands its step name to Step, which records it and picks the answer.
  ServiceResult ShowSetupDialog() override { return Step("dialog"); }
  ServiceResult SetFontFace(std::u16string_view) override { return Step("face"); }
  ServiceResult SetFontSize(double) override { return Step("size"); }
  ServiceResult Print(std::u16string_view) override { return Step("print"); }
  ServiceResult EndDocument() override { return Step("end"); }

  // Name of the one step to fail; empty fails none, and the dialog step never reads it.
  std::string failing;
  bool failingIsAFile = false;  // the failing step fails as a file that is not written
  // The dialog's answer; set it to Cancelled or Failed to reach the paths where nothing else runs.
  ServiceResult dialogAnswer = ServiceResult::Success();
  // Step names in the order they were called, failing ones included.
  std::vector<std::string> steps;

 private:
  // The step is recorded before its answer is chosen, so a failing step still shows up in steps.
  // The dialog is answered first, so naming "dialog" as the failing step has no effect.
  ServiceResult Step(const std::string& name) {
    steps.push_back(name);
    if (name == "dialog") return dialogAnswer;
    if (name != failing) return ServiceResult::Success();
    // NotWritten carries the message "full" so a test can check that PrintSheet passes the message
    // through.
    return failingIsAFile ? ServiceResult::NotWritten(u"full") : ServiceResult::Failed(u"refused");
  }
};

// With the dialog confirmed, a failing face, size or print step is not reported. PrintSheet still
// calls every later step and ends with Printed. The empty name is the run where nothing fails.
TEST(PrintSheet, ConfirmedDialogRunsEveryStepInOrderEvenWhenOneFails) {
  for (const char* failing : {"", "face", "size", "print"}) {
    FakePrinter printer;
    printer.failing = failing;
    EXPECT_EQ(PrintSheet(printer, {u"text", kProportionalGothic, 15}).outcome,
              PrintOutcome::Printed);
    EXPECT_EQ(printer.steps, (std::vector<std::string>{"dialog", "face", "size", "print", "end"}))
        << failing;
  }
}

// A Failed end step still gives Printed. A NotWritten end step gives FileNotWritten and passes its
// message on.
TEST(PrintSheet, AFileNotWrittenIsToldWhereAPrinterFailureIsNot) {
  FakePrinter printer;
  printer.failing = "end";
  EXPECT_EQ(PrintSheet(printer, {u"text", kProportionalGothic, 15}).outcome, PrintOutcome::Printed);
  // The same printer is reused, so steps keeps growing, but only the outcome and message are
  // checked.
  printer.failingIsAFile = true;
  const PrintResult file = PrintSheet(printer, {u"text", kProportionalGothic, 15});
  EXPECT_EQ(file.outcome, PrintOutcome::FileNotWritten);
  EXPECT_EQ(file.message, u"full");
}

// A cancelled dialog and a failed dialog give different outcomes, and in both only the dialog step
// runs.
TEST(PrintSheet, CancelOrADialogFailurePrintsNothing) {
  FakePrinter cancelled;
  cancelled.dialogAnswer = ServiceResult::Cancelled();
  EXPECT_EQ(PrintSheet(cancelled, {u"text", kProportionalGothic, 15}).outcome,
            PrintOutcome::Cancelled);
  EXPECT_EQ(cancelled.steps, std::vector<std::string>{"dialog"});
  FakePrinter broken;
  broken.dialogAnswer = ServiceResult::Failed(u"no printer");
  EXPECT_EQ(PrintSheet(broken, {u"text", kProportionalGothic, 15}).outcome,
            PrintOutcome::DialogFailed);
  EXPECT_EQ(broken.steps, std::vector<std::string>{"dialog"});
}

// A size of 0 skips the size step, as the last table row leads to.
TEST(PrintSheet, WithoutASizeThePrintersOwnSizeStays) {
  FakePrinter printer;
  PrintSheet(printer, {u"text", kProportionalGothic, 0});
  EXPECT_EQ(printer.steps, (std::vector<std::string>{"dialog", "face", "print", "end"}));
}

}  // namespace
}  // namespace tavimo

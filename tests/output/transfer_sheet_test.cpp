/*
 * Checks TransferSheet, which puts a sheet's box text on a Clipboard and into a new document of a
 * DocumentSink. The document uses the face that the sheet's kind and side call for. The fake
 * clipboard starts with other text so a test can see it was replaced, and it can fail its clear or
 * set step. The fake sink records its steps, the face and the pasted text, and fails the step it
 * names, either as Failed or as a NotWritten document file. The failure table shows that the
 * sink's new document comes before the clipboard is touched. Any failure stops the transfer with a
 * message that begins with a fixed phrase.
 */
#include "output/transfer_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet_faces.h"

namespace tavimo {
namespace {

// Holds its text in text_. Naming "clear" or "set" in failing makes that call fail and leave the
// text as it was.
class FakeClipboard final : public Clipboard {
 public:
  ServiceResult Clear() override {
    if (failing == "clear") return ServiceResult::Failed(u"busy");
    text_.clear();
    return ServiceResult::Success();
  }
  ServiceResult SetText(std::u16string_view text) override {
    if (failing == "set") return ServiceResult::Failed(u"busy");
    text_ = text;
    return ServiceResult::Success();
  }
  std::u16string Text() const override { return text_; }
  std::string failing;

 private:
  // Starts non-empty so a transfer that left the old text in place would be noticed.
  std::u16string text_ = u"what was there before";
};

class FakeSink final : public DocumentSink {
 public:
  // The face and text are kept even when the step then fails.
  ServiceResult NewDocument(std::u16string_view chosenFace) override {
    face = chosenFace;
    return Step("new");
  }
  ServiceResult PasteText(std::u16string_view pasted) override {
    text = pasted;
    return Step("paste");
  }
  ServiceResult Show() override { return Step("show"); }

  std::string failing;
  bool failingIsAFile = false;  // the failing step is a document file that is not written
  std::vector<std::string> steps;
  std::u16string face, text;

 private:
  // Records the step before it may fail, so the failing step is the last entry in steps.
  ServiceResult Step(const std::string& name) {
    steps.push_back(name);
    if (name != failing) return ServiceResult::Success();
    return failingIsAFile
               ? ServiceResult::NotWritten(
                     u"文書のファイルを書けませんでした（/tmp/x.odt：空き容量が足りません）。")
               : ServiceResult::Failed(u"理由");
  }
};

// Column problems: the text reaches the clipboard and the document unchanged, leading line break
// included, and the three sink steps run in order.
TEST(TransferSheet, PutsTheBoxTextOnTheClipboardAndIntoANewDocument) {
  FakeClipboard clipboard;
  FakeSink sink;
  const ServiceResult result =
      TransferSheet(clipboard, sink, SheetKind::Column, SheetSide::Problems, u"\r\n　（１）");
  EXPECT_TRUE(result.Succeeded());
  EXPECT_EQ(clipboard.Text(), u"\r\n　（１）");
  EXPECT_EQ(sink.text, u"\r\n　（１）");
  EXPECT_EQ(sink.face, kFixedPitchGothic) << "column rows line up only in the fixed-pitch face";
  EXPECT_EQ(sink.steps, (std::vector<std::string>{"new", "paste", "show"}));
}

// The two combinations that each differ from column problems in kind or in side both get the
// proportional face.
TEST(TransferSheet, TheAnswerSheetAndNormalSheetsUseTheProportionalFace) {
  for (const auto& [kind, side] : {std::pair{SheetKind::Column, SheetSide::Answers},
                                   std::pair{SheetKind::Normal, SheetSide::Problems}}) {
    FakeClipboard clipboard;
    FakeSink sink;
    TransferSheet(clipboard, sink, kind, side, u"x");
    EXPECT_EQ(sink.face, kProportionalGothic);
  }
}

TEST(TransferSheet, AFailingStepStopsTheTransferWithAMessageForTheUser) {
  struct Case {
    std::string clipboardFails, sinkFails;
    std::vector<std::string> steps;
  };
  // Each row names the failing step and the sink steps expected. A clipboard failure falls after
  // new and before paste, so only new is recorded.
  const Case cases[] = {
      {"", "new", {"new"}},
      {"clear", "", {"new"}},
      {"set", "", {"new"}},
      {"", "paste", {"new", "paste"}},
      {"", "show", {"new", "paste", "show"}},
  };
  for (const Case& c : cases) {
    FakeClipboard clipboard;
    clipboard.failing = c.clipboardFails;
    FakeSink sink;
    sink.failing = c.sinkFails;
    const ServiceResult result =
        TransferSheet(clipboard, sink, SheetKind::Normal, SheetSide::Answers, u"sheet");
    // In these rows a Failed step is reported as Failed whichever step it was.
    EXPECT_EQ(result.outcome, ServiceResult::Outcome::Failed);
    EXPECT_TRUE(result.message.starts_with(u"ワープロへ転送できませんでした")) << c.sinkFails;
    EXPECT_EQ(sink.steps, c.steps);
  }
}

// A NotWritten from the sink keeps that outcome. Its message is the transfer phrase followed by
// the sink's own message with the file's path and reason.
TEST(TransferSheet, ADocumentFileNotWrittenIsToldWithItsPlaceAndReason) {
  FakeClipboard clipboard;
  FakeSink sink;
  sink.failing = "paste";
  sink.failingIsAFile = true;
  const ServiceResult result =
      TransferSheet(clipboard, sink, SheetKind::Normal, SheetSide::Answers, u"sheet");
  EXPECT_EQ(result.outcome, ServiceResult::Outcome::NotWritten);
  EXPECT_EQ(result.message,
            u"ワープロへ転送できませんでした。文書のファイルを書けませんでした（/tmp/"
            u"x.odt：空き容量が足りません）。");
  EXPECT_EQ(sink.steps, (std::vector<std::string>{"new", "paste"}));
}

}  // namespace
}  // namespace tavimo

/*
 * Tests WebSession, which plays script lines such as "click Window.Control", "type" and "dump"
 * against the program for a web page and keeps each output as JSON. Play and Type return an empty
 * string on success and an error text otherwise. OutputsJson lists the outputs in order, and
 * PagesJson and DocumentJson return one output's pages or document files by index, or "{}".
 * EndOutput reports the page's outcome for an output. OfferFile and TakeFileAsked stand in for the
 * file dialog. DumpJson, FormsJson and TakeDumps describe the windows.
 */
#include "web/web_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavimo {
namespace {

// ASSERT_EQ inside a void helper returns only from the helper, so a refused line is reported but
// the calling test goes on.
void PlayAll(WebSession& session, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) ASSERT_EQ(session.Play(line), "") << line;
}

// These lines are replayed at the start of several tests, before the outputs under test.
const std::vector<std::string> kFullNormalSheet = {
    "click KazuSet.Option13", "click KazuSet.Option20", "click KazuSet.Command1",
    "click Tavimo.ItemFill"};

// The four clicks make outputs 0 to 3 in order: print, PDF, preview and document.
TEST(WebSession, KeepsEveryOutputForThePageInOrder) {
  WebSession session(7);
  PlayAll(session, kFullNormalSheet);
  PlayAll(session, {"click Tavimo.Command1", "click Tavimo.ItemPdf", "click Tavimo.ItemPreview",
                    "click Tavimo.ItemMon"});
  const std::string outputs = session.OutputsJson();
  EXPECT_EQ(session.OutputCount(), 4);
  for (const char* kind : {"\"kind\":\"print\"", "\"kind\":\"pdf\"", "\"kind\":\"preview\"",
                           "\"kind\":\"document\""}) {
    EXPECT_NE(outputs.find(kind), std::string::npos) << kind << " in " << outputs;
  }
  // The print job is the problem sheet alone; the PDF both sheets, a page each.
  EXPECT_NE(outputs.find("\"kind\":\"print\",\"title\":\"\",\"paper\":null,\"pages\":1"),
            std::string::npos)
      << outputs;
  EXPECT_NE(outputs.find("\"kind\":\"pdf\",\"title\":\"\",\"paper\":null,\"pages\":2"),
            std::string::npos)
      << outputs;
  // The document at index 3 has no pages. Index 4 is past the end and -1 is below it. The print at
  // index 0 is not a document. Each gives "{}" instead of an error.
  EXPECT_EQ(session.PagesJson(3), "{}");  // the transferred document has no pages
  EXPECT_EQ(session.PagesJson(4), "{}");
  EXPECT_EQ(session.PagesJson(-1), "{}");
  EXPECT_EQ(session.DocumentJson(0), "{}");
  EXPECT_EQ(session.DocumentJson(4), "{}");
}

// 「Wordへ転送」 keeps the document's files for the page to put into one package and download: in
// the package's order, in the face the desktop sets the sheet in where Debian's faces are.
TEST(WebSession, KeepsATransferredSheetsDocumentForThePage) {
  WebSession session(7);
  PlayAll(session, kFullNormalSheet);
  PlayAll(session, {"click Tavimo.ItemMon"});
  ASSERT_EQ(session.OutputCount(), 1);
  EXPECT_NE(session.OutputsJson().find("\"kind\":\"document\",\"title\":\"\",\"paper\":null,"
                                       "\"pages\":0"),
            std::string::npos);
  EXPECT_EQ(session.PagesJson(0), "{}");
  // The package must begin with its name and the mimetype file, then content.xml, in line with the
  // OpenDocument rule that mimetype comes first. The font-face search has escaped quotes because
  // the XML sits inside JSON strings.
  const std::string document = session.DocumentJson(0);
  EXPECT_EQ(
      document.find("{\"name\":\"tavimo.odt\",\"files\":[{\"name\":\"mimetype\",\"text\":"
                    "\"application/vnd.oasis.opendocument.text\"},{\"name\":\"content.xml\","),
      0u)
      << document.substr(0, 200);
  EXPECT_NE(document.find("{\"name\":\"styles.xml\""), std::string::npos);
  EXPECT_NE(document.find("{\"name\":\"META-INF/manifest.xml\""), std::string::npos);
  EXPECT_NE(document.find("style:font-face style:name=\\\"IPAPGothic\\\""), std::string::npos);
  // A transfer counts as a document, not as a printed output.
  EXPECT_NE(session.DumpJson().find("\"printed\":0,\"documents\":1"), std::string::npos);
}

// A PDF or a transferred document is written by the page after the action: the window claims
// nothing until the page says how it went, then says it as the desktop does once its file is
// written.
TEST(WebSession, TellsThePagesOutcomeOfAnOutputInTheWindowThatAskedForIt) {
  struct Case {
    const char* outcome;
    const char* why;
    std::string window;
    std::vector<std::string> lines;
    std::string said;
  };
  const std::vector<Case> cases = {
      {"written", "", "Tavimo", {"click Tavimo.ItemPdf"}, "問題と解答をPDFに保存しました。"},
      {"stopped",
       "",
       "Tavimo",
       {"click Tavimo.ItemPdf"},
       "「中止」したので、PDFは作っていません。"},
      {"failed",
       "メモリが足りません",
       "Tavimo",
       {"click Tavimo.ItemPdf"},
       "PDFを作れませんでした（メモリが足りません）。"},
      {"written",
       "",
       "MatomeSet",
       {"click MatomeSet.Command5"},
       "2枚（4ページ）をPDFに保存しました。"},
      {"stopped",
       "",
       "MatomeSet",
       {"click MatomeSet.Command5"},
       "「中止」したので、PDFは作っていません。"},
      {"written",
       "",
       "Tavimo",
       {"click Tavimo.ItemMon"},
       "問題を新しい文書にしてワープロに渡しました。開かないときは、ダウンロードした tavimo.odt "
       "を開いてください。"},
      {"failed",
       "ブラウザーが受け取りません",
       "Tavimo",
       {"click Tavimo.ItemMon"},
       "ワープロへ転送できませんでした。文書のファイルを書けませんでした（ブラウザーが受け取りませ"
       "ん）。"},
  };
  for (const Case& each : cases) {
    WebSession session(7);
    PlayAll(session, kFullNormalSheet);
    // The class set dialog is opened with two names typed, so its save makes 2 sheets (4 pages).
    if (each.window == "MatomeSet") {
      PlayAll(session, {"click Tavimo.ItemSet", "click MatomeSet.Option2"});
      ASSERT_EQ(session.Type("MatomeSet", "Text3", "青木\r\n井上"), "");
    }
    PlayAll(session, each.lines);
    // The quote closing the status text is found with a plain find, so a status holding an escaped
    // quote would be cut short.
    const std::string status = "\"StatusBar1\":{\"enabled\":true,\"text\":\"";
    const std::string window = "\"name\":\"" + each.window + "\"";
    // The lambda first finds the asking window's name in a fresh dump, then the first StatusBar1
    // after it, and returns that status text.
    const auto statusOf = [&] {
      const std::string dump = session.DumpJson();
      const std::size_t at = dump.find(status, dump.find(window));
      return dump.substr(at + status.size(),
                         dump.find('"', at + status.size()) - at - status.size());
    };
    // Before the page reports, the asking window's status must still be empty.
    EXPECT_EQ(statusOf(), "") << each.outcome << " " << each.window;
    // Index 0 is used because each case makes exactly one output.
    session.EndOutput(0, each.outcome, each.why);
    EXPECT_EQ(statusOf(), each.said) << each.outcome << " " << each.window;
    // The word counts once: a later word on the same output changes nothing.
    session.EndOutput(0, "failed", "later");
    EXPECT_EQ(statusOf(), each.said);
  }
}

TEST(WebSession, GivesPagesOnThePaperAskedForAndInRanges) {
  WebSession session(7);
  PlayAll(session, kFullNormalSheet);
  PlayAll(session, {"click Tavimo.ItemPdf"});
  // With no paper named, pages come in 595 × 842 points. Naming "b5" gives 516 × 729.
  EXPECT_NE(session.PagesJson(0).find("\"paper\":{\"width\":595,\"height\":842}"),
            std::string::npos);
  EXPECT_NE(session.PagesJson(0, "b5").find("\"paper\":{\"width\":516,\"height\":729}"),
            std::string::npos);
  // The helper counts pages by counting each {"texts": object in the JSON.
  const auto pagesIn = [](const std::string& json) {
    int pages = 0;
    for (std::size_t at = json.find("{\"texts\":"); at != std::string::npos;
         at = json.find("{\"texts\":", at + 1)) {
      ++pages;
    }
    return pages;
  };
  // The PDF has two pages. Asking for a start of 2 gives none, and a negative start or end still
  // gives one page rather than an error.
  EXPECT_EQ(pagesIn(session.PagesJson(0)), 2);
  EXPECT_EQ(pagesIn(session.PagesJson(0, "", 1, 1)), 1);
  EXPECT_EQ(pagesIn(session.PagesJson(0, "", 1, -1)), 1);
  EXPECT_EQ(pagesIn(session.PagesJson(0, "", 2, 5)), 0);
  EXPECT_EQ(pagesIn(session.PagesJson(0, "", -3, 1)), 1);
}

TEST(WebSession, AnswersTheNextFileDialogWithTheOfferedFileOnce) {
  WebSession session(9);
  PlayAll(session, {"click KazuSet.Command1", "click Tavimo.ItemSet", "click MatomeSet.Option2"});
  // Nothing offered: the dialog is cancelled, and the page is told what it asked for, once.
  PlayAll(session, {"click MatomeSet.Command2"});
  EXPECT_EQ(
      session.TakeFileAsked(),
      "{\"title\":\"名前の一覧を読む\",\"kind\":\"名前の一覧\",\"suffixes\":[\"txt\",\"csv\"],"
      "\"maxBytes\":1048576}");
  EXPECT_EQ(session.TakeFileAsked(), "");
  // The offered file answers only the next dialog. Its \n line ends show up in the box as \r\n.
  session.OfferFile("names.txt", "青木　さくら\n井上　大翔\n");
  PlayAll(session, {"click MatomeSet.Command2"});
  EXPECT_NE(session.FormsJson().find("\"text\":\"青木　さくら\\r\\n井上　大翔\""),
            std::string::npos);
  // The box is emptied, and the next dialog finds no offer left, so it is cancelled and the names
  // stay gone.
  PlayAll(session, {"type MatomeSet.Text3 ", "click MatomeSet.Command2"});
  EXPECT_EQ(session.FormsJson().find("井上"), std::string::npos);  // cancelled: nothing offered
  // 2 << 20 is 2 097 152 bytes, above the 1 048 576 maxBytes asked for, so the program reports the
  // file as too large.
  session.OfferFile("big.txt", std::string(2 << 20, 'a'));
  PlayAll(session, {"click MatomeSet.Command2"});
  EXPECT_NE(session.DumpJson().find("大きすぎます"), std::string::npos);
}

TEST(WebSession, RefusesWhatTheDriverRefusesAndKeepsItsDumps) {
  WebSession session(1);
  // An unknown window gives a fixed error text, and an unknown verb gives some error text.
  EXPECT_EQ(session.Play("click Nowhere.Command1"), "window Nowhere is not open");
  EXPECT_NE(session.Play("wave KazuSet.Command1"), "");
  EXPECT_EQ(session.TakeDumps(), "");
  // Each dump line queues one DumpJson and a newline. TakeDumps returns the queue and then empties
  // it.
  PlayAll(session, {"dump", "dump"});
  const std::string dumps = session.TakeDumps();
  EXPECT_EQ(dumps, session.DumpJson() + "\n" + session.DumpJson() + "\n");
  EXPECT_EQ(session.TakeDumps(), "");
  // Clicking Tavimo.Command3 after the settings window is closed ends the session.
  PlayAll(session, {"click KazuSet.Command1", "click Tavimo.Command3"});
  EXPECT_TRUE(session.HasEnded());
}

// A many-line box (the class's names) takes its whole text at once, which no script line can hold;
// what the driver refuses, typing refuses too.
TEST(WebSession, TypesManyLinesIntoABoxAndRefusesWhatTypeRefuses) {
  WebSession session(9);
  PlayAll(session, {"click KazuSet.Command1", "click Tavimo.ItemSet", "click MatomeSet.Option2"});
  // Type puts a multi-line text into a box in one call. For an unknown window, it returns the same
  // error text as Play.
  EXPECT_EQ(session.Type("MatomeSet", "Text3", "青木　さくら\r\n井上　大翔"), "");
  EXPECT_NE(session.DumpJson().find("\"text\":\"青木　さくら\\r\\n井上　大翔\""),
            std::string::npos);
  EXPECT_EQ(session.Type("Nowhere", "Text1", "a\r\nb"), "window Nowhere is not open");
  // Typing into a command button is refused like a script line would be.
  EXPECT_NE(session.Type("MatomeSet", "Command2", "a"), "");
}

TEST(FormsJson, DescribesEveryControlAsTheRendererNeedsIt) {
  WebSession session(1);
  const std::string forms = session.FormsJson();
  // FormsJson opens with the screen size and the front window's name. Before any click, KazuSet is
  // in front.
  EXPECT_EQ(forms.find("{\"screen\":{\"width\":28800,\"height\":16200},\"front\":\"KazuSet\""), 0u)
      << forms.substr(0, 200);
  EXPECT_NE(forms.find("\"name\":\"Command1\",\"kind\":\"CommandButton\",\"caption\":\"完了\""),
            std::string::npos);
  EXPECT_NE(forms.find("\"defaultButton\":true,\"cancelButton\":false,\"firstFocus\":false"),
            std::string::npos);
  // Opening the class set dialog brings a cancel button and a control that takes focus first into
  // the description.
  PlayAll(session, {"click KazuSet.Command1", "click Tavimo.ItemSet"});
  const std::string withDialog = session.FormsJson();
  EXPECT_NE(withDialog.find("\"cancelButton\":true"), std::string::npos);
  EXPECT_NE(withDialog.find("\"firstFocus\":true"), std::string::npos);
  // This check uses the first snapshot, so menu items are described from the start.
  EXPECT_NE(forms.find("\"kind\":\"MenuItem\""), std::string::npos);
}

}  // namespace
}  // namespace tavimo

/*
 * Tests of the PDF side of output. DesignedTextWidths measures text by each face's advances.
 * PdfPaper gives paper sizes in whole points. LayOutOnPdfPaper lays a document out on its own
 * paper or on the one given. PagesJson writes the pages as JSON with the paper, the faces'
 * baselines and every text and line.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/sheet_faces.h"
#include "output/designed_widths.h"
#include "output/page_json.h"
#include "output/pdf_paper.h"

namespace tavimo {
namespace {

TEST(DesignedTextWidths, MeasuresEachCharacterByItsFacesAdvance) {
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string face;
    double points;
    double width;
  };
  // With the fixed-pitch face, four full-width characters at 12 points make 48, and four
  // half-width characters at 10 points make 20. With the proportional face at 2048 points, each 0
  // measures 1290.
  const Case cases[] = {
      {"nominal: a full-width cell of the fixed-pitch face is one em", u"（１２）",
       kFixedPitchGothic, 12, 48},
      {"nominal: a half-width character is half an em", u"12 x", kFixedPitchGothic, 10, 20},
      {"nominal: the proportional face's digits are its own", u"00", kProportionalGothic, 2048,
       2 * 1290},
      {"nominal: kanji and kana are one em in the proportional face", u"名前", kProportionalGothic,
       9, 18},
      {"nominal: another face is measured as the proportional one", u"00", u"Some Face", 2048,
       2 * 1290},
      {"edge: nothing has no width", u"", kFixedPitchGothic, 12, 0},
      {"edge: a character beyond the faces is one em when wide", u"\U0002A6D6", kFixedPitchGothic,
       10, 10},
      {"robustness: a lone surrogate is measured as a character of its own", u"\xD800",
       kFixedPitchGothic, 10, 10},
  };
  DesignedTextWidths widths;
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(widths.Width(c.text, c.face, c.points), c.width) << c.name;
  }
}

TEST(PdfPaper, IsThePaperOfAPdfFileInWholePoints) {
  // A4's 595.276 × 841.89 rounds to 595 × 842, and B5's 515.906 × 728.504 rounds to 516 × 729.
  EXPECT_EQ(PdfPaper(PaperSize::A4).width, 595);
  EXPECT_EQ(PdfPaper(PaperSize::A4).height, 842);
  EXPECT_EQ(PdfPaper(PaperSize::B5).width, 516);
  EXPECT_EQ(PdfPaper(PaperSize::B5).height, 729);
}

TEST(LayOutOnPdfPaper, UsesTheDocumentsPaperOrTheOneGiven) {
  PrintDocument document;
  document.layOut = [](const Paper& paper, TextWidths&) {
    // The stub gives two pages on paper narrower than 595 and one otherwise, so the page count
    // shows which paper was used.
    return std::vector<Page>(paper.width < 595 ? 2 : 1);
  };
  EXPECT_EQ(LayOutOnPdfPaper(document, PaperSize::A4).pages.size(), 1u);
  EXPECT_EQ(LayOutOnPdfPaper(document, PaperSize::B5).pages.size(), 2u);
  // Once the document names B5, that paper wins over the A4 passed in.
  document.paper = PaperSize::B5;
  EXPECT_EQ(LayOutOnPdfPaper(document, PaperSize::A4).paper.width, 516);
  // A default document with no layOut yields no pages.
  EXPECT_TRUE(LayOutOnPdfPaper(PrintDocument{}, PaperSize::A4).pages.empty());
}

TEST(PagesJson, WritesEveryTextAndLineInPointsToAThousandth) {
  Page page;
  // The text holds a quote and a newline so that escaping shows in the output, and its left edge
  // has many decimals so that rounding shows.
  page.texts.push_back({56.69291338582677, 28.346, u"宿　題 \"1\"\n", kFixedPitchGothic, 10.5,
                        Ink{192, 0, 0}, true});
  page.lines.push_back({10, 20.0004, 30.25, 40, 0.5, kBlackInk});
  // The second, empty page must still be written, with empty arrays.
  const std::string json = PagesJson(PdfPaper(PaperSize::A4), {page, Page{}});
  EXPECT_EQ(json,
            "{\"paper\":{\"width\":595,\"height\":842},"
            "\"faces\":{\"ＭＳ ゴシック\":{\"baseline\":0.8798828125},"
            "\"ＭＳ Ｐゴシック\":{\"baseline\":0.8798828125}},"
            "\"pages\":[{\"texts\":[{\"left\":56.693,\"top\":28.346,"
            "\"text\":\"宿　題 \\\"1\\\"\\n\",\"face\":\"ＭＳ ゴシック\",\"points\":10.5,"
            "\"ink\":\"#c00000\",\"bold\":true}],"
            "\"lines\":[{\"x1\":10,\"y1\":20,\"x2\":30.25,\"y2\":40,\"width\":0.5,"
            "\"ink\":\"#000000\"}]},"
            "{\"texts\":[],\"lines\":[]}]}");
}

}  // namespace
}  // namespace tavimo

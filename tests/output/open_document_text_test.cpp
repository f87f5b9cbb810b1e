/*
 * Tests of OpenDocumentFiles, which packs a sheet's text and a face name into an OpenDocument text
 * package of four files, in a fixed order. Body takes content.xml's text between the office:text
 * tags so that cases can compare paragraphs. Each line becomes a Sheet paragraph holding a T1
 * span, and an empty line becomes a self-closing paragraph. Runs of spaces are counted in text:s,
 * tabs become text:tab, and lone CR or LF becomes a line break.
 */
#include "output/open_document_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavimo {
namespace {

std::string Body(const std::vector<PackageFile>& files) {
  // Body relies on content.xml being the second file and holding both tags; at throws if there are
  // fewer than two files.
  const std::string& content = files.at(1).bytes;
  const std::string start = "<office:text>";
  const std::size_t from = content.find(start) + start.size();
  return content.substr(from, content.find("</office:text>") - from);
}

TEST(OpenDocumentFiles, KeepsThePackagesFilesInItsOrder) {
  const std::vector<PackageFile> files = OpenDocumentFiles(u"1 + 2 =", u"IPAPGothic");
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0].name, "mimetype");
  // The mimetype file is first and holds only the media type, with no XML declaration, which is
  // why the loop below starts at the second file.
  EXPECT_EQ(files[0].bytes, "application/vnd.oasis.opendocument.text");
  EXPECT_EQ(files[1].name, "content.xml");
  EXPECT_EQ(files[2].name, "styles.xml");
  EXPECT_EQ(files[3].name, "META-INF/manifest.xml");
  for (std::size_t i = 1; i < files.size(); ++i) {
    // rfind from position 0 checks that every XML file begins with the declaration.
    EXPECT_EQ(files[i].bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><", 0), 0u);
    EXPECT_EQ(files[i].bytes.back(), '\n');
  }
  EXPECT_NE(files[2].bytes.find("<style:style style:name=\"Sheet\" style:family=\"paragraph\">"
                                "<style:text-properties fo:font-family=\"IPAPGothic\" "
                                "style:font-family-asian=\"IPAPGothic\" "
                                "style:font-family-complex=\"IPAPGothic\"/></style:style>"),
            std::string::npos);
  // The same input gives byte-identical content, so the output holds nothing that varies between
  // calls.
  EXPECT_EQ(OpenDocumentFiles(u"1 + 2 =", u"IPAPGothic")[1].bytes, files[1].bytes);
}

TEST(OpenDocumentFiles, WritesEachLineAsAParagraphWithItsSpacesKept) {
  struct Case {
    const char* name;
    std::u16string text;
    std::string body;
  };
  const std::string p = "<text:p text:style-name=\"Sheet\">";
  const std::string span = "<text:span text:style-name=\"T1\">";
  // An empty line is written as a paragraph with no span at all.
  const std::string empty = "<text:p text:style-name=\"Sheet\"/>";
  const std::string end = "</text:span></text:p>";
  const std::vector<Case> cases = {
      {"nominal: an empty text is one empty line", u"", empty},
      {"nominal: CR LF ends a line, empty ones kept", u"a\r\n\r\nb",
       p + span + "a" + end + empty + p + span + "b" + end},
      {"nominal: runs of spaces counted, tabs kept", u"  1　+\t2 ",
       p + span + "<text:s text:c=\"2\"/>1　+<text:tab/>2<text:s text:c=\"1\"/>" + end},
      {"edge: a lone CR or LF breaks the line", u"a\rb\nc",
       p + span + "a<text:line-break/>b<text:line-break/>c" + end},
      {"edge: markup characters escaped", u"<&>\"'", p + span + "&lt;&amp;&gt;&quot;'" + end},
      {"edge: a character outside the BMP kept", u"x\U0001F600", p + span + "x😀" + end},
      {"robustness: characters XML cannot carry stand as U+FFFD",
       std::u16string(u"a\x01"
                      u"b\uFFFE"
                      u"c\uFFFF"
                      u"d") +
           char16_t(0xD800) + u"e" + char16_t(0xDC00),
       p + span + "a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFD" + end},
  };
  // The face name has no effect on the body, so any name serves here.
  for (const Case& each : cases) {
    EXPECT_EQ(Body(OpenDocumentFiles(each.text, u"IPAGothic")), each.body) << each.name;
  }
}

TEST(OpenDocumentFiles, EscapesTheFacesNameInItsAttributes) {
  // The quote, ampersand and tab must be escaped inside attributes; the tab becomes &#9; because
  // XML would read a literal tab in an attribute as a space.
  const std::vector<PackageFile> files = OpenDocumentFiles(u"", u"A\"B&C\tD");
  EXPECT_NE(files[1].bytes.find("<style:font-face style:name=\"A&quot;B&amp;C&#9;D\" "
                                "svg:font-family=\"'A&quot;B&amp;C&#9;D'\"/>"),
            std::string::npos)
      << files[1].bytes;
}

}  // namespace
}  // namespace tavimo

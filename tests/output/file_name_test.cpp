/*
 * Tests of FileNameFor, which turns a title into a file name with the given suffix and fallback.
 * It trims spaces at the ends, and it replaces folder separators, refused characters and control
 * characters with _. It drops leading dots, and it uses the fallback when nothing is left. Finally
 * it cuts the name so that, with the suffix, it fits in 255 bytes of UTF-8 without splitting a
 * surrogate pair.
 */
#include "output/file_name.h"

#include <gtest/gtest.h>

#include <string>

#include "core/sheet_text.h"
#include "core/utf8.h"

namespace tavimo {
namespace {

struct NameCase {
  const char* name;
  std::u16string title;
  std::u16string expected;
};

TEST(FileNameFor, MakesAUsableNameOfTheTitle) {
  const std::u16string longTitle(120, u'算');  // 360 bytes in UTF-8
  // For the long title, 83 characters of 3 bytes make 249, and .pdf adds 4 for 253; an 84th would
  // reach 256.
  const NameCase cases[] = {
      {"nominal: a title as it stands", u"たし算　1組", u"たし算　1組.pdf"},
      {"nominal: full-width spaces at the ends go, those inside stay",
       u"\u3000宿\u3000題\u3000\u3000", u"宿\u3000題.pdf"},
      {"nominal: folder separators and refused characters become _", u"3/4 <復習>: a*b?",
       u"3_4 _復習__ a_b_.pdf"},
      {"robustness: control characters become _", u"たし\tひき\r\n算", u"たし_ひき__算.pdf"},
      {"robustness: a leading dot would hide the file", u"..たし算", u"たし算.pdf"},
      {"robustness: nothing left gives the fallback", u"\u3000 \u3000", u"プリント.pdf"},
      {"robustness: dots alone give the fallback", u"...", u"プリント.pdf"},
      {"robustness: a long title is cut to 255 bytes with its suffix", longTitle,
       std::u16string(83, u'算') + u".pdf"},
      // 248 bytes, then a character of 4 where 3 are left: half of its pair would fit.
      {"robustness: a pair of surrogates is never cut in two",
       std::u16string(82, u'算') + u"ab\U0001F600", std::u16string(82, u'算') + u"ab.pdf"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string made = FileNameFor(c.title, u".pdf", u"プリント");
    // The names are compared as UTF-8 so a failure prints readable text.
    EXPECT_EQ(ToUtf8(made), ToUtf8(c.expected));
    // Whatever the title, the name stays within 255 bytes.
    EXPECT_LE(ToUtf8(made).size(), 255U);
  }
}

}  // namespace
}  // namespace tavimo

/*
 * Turns fuzzer bytes into two sheet texts and their settings, draws both as one PDF with a fixed
 * creation date, packs the first as an OpenDocument text, checks the structure of both and that
 * each writes to disk byte for byte. The first byte picks face, paper and size. The first BoxText
 * call reads up to an 0xFF byte or the length limit, and the second takes what follows. The
 * FontFaces object is static, so every call shares it.
 */
#include "output_fuzz.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QTimeZone>
#include <algorithm>
#include <optional>

#include "core/sheet_faces.h"
#include "output/document_services.h"
#include "qt/documents/open_document_text.h"
#include "qt/files/whole_file.h"
#include "qt/font_faces.h"
#include "qt/printing/document_pdf.h"

namespace tavimo {

namespace {

// Characters the sheets are made of come more often than chance would bring them.
constexpr char16_t kSheetCharacters[] = {u'\r',
                                         u'\n',
                                         u'\u3000',
                                         u'（',
                                         u'）',
                                         u'１',
                                         u'＋',
                                         u'÷',
                                         u'─',
                                         u'┌',
                                         u'│',
                                         u'┘',
                                         u'×',
                                         u' ',
                                         u'\t',
                                         char16_t{0xD800},
                                         char16_t{0xDC00},
                                         u'宿',
                                         u'氏',
                                         u'名',
                                         u'\0'};

// Indexed by setting bits 2 and up: a setting of 0x08 gives (8 >> 2) % 3 = 2, so 19 points.
constexpr double kSizes[] = {12, 15, 19};

// A cursor over the input whose Next yields 0 once the bytes run out, so a read past the end gives
// zeros instead of stopping.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return position_ >= size_; }
  std::uint8_t Next() { return Empty() ? 0 : data_[position_++]; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// A box text: each unit from one byte (one of the sheet's characters, or a repeat of the unit
// before, so that short inputs make long lines) or from two (any code unit at all).
std::u16string BoxText(Bytes& bytes) {
  std::u16string text;
  while (!bytes.Empty() && text.size() < kLongestBoxText) {
    const std::uint8_t kind = bytes.Next();
    if (kind == 0xFF) break;  // the next box
    // 21 characters, so kind 22 gives 22 % 21 = 1, a line feed.
    if (kind < 0x80) {
      text.push_back(kSheetCharacters[kind % std::size(kSheetCharacters)]);
    } else if (kind < 0xC0 && !text.empty()) {
      // Kinds 0x80 to 0xBF give 1 to 64 runs of 16 copies each. The clamp counts runs, not units,
      // so the append can overshoot and the resize trims it back.
      const std::size_t repeat = std::min<std::size_t>(kind - 0x7F, kLongestBoxText - text.size());
      text.append(repeat * 16, text.back());
      if (text.size() > kLongestBoxText) text.resize(kLongestBoxText);
    } else {
      // Also reached by a repeat byte while the text is empty; past the end both bytes read as 0.
      text.push_back(static_cast<char16_t>(bytes.Next() << 8 | bytes.Next()));
    }
  }
  return text;
}

std::string Check(const QByteArray& pdf, const QByteArray& package) {
  // A PDF must open with its header and, after trimming, close with "%%EOF".
  if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF")) return "a PDF not whole";
  const qsizetype start = pdf.lastIndexOf("startxref\n");
  if (start < 0) return "a PDF without its cross-references";
  // The number on the line after "startxref" is the table's offset; an unreadable number gives 0,
  // where "%PDF" stands, so it fails the next test.
  const qsizetype table = pdf.mid(start + 10, 20).trimmed().split('\n').value(0).toLongLong();
  if (pdf.mid(table, 4) != "xref") return "the PDF's cross-references are out of place";
  // The date fixed at 248, which keeps the output the same from run to run.
  if (!pdf.contains("/CreationDate (D:19800101000000Z)")) return "the PDF's date is not fixed";
  // A ZIP local header is 30 bytes long, so the first stored name starts at offset 30.
  if (!package.startsWith("PK\x03\x04") || package.mid(30, 8) != "mimetype") {
    return "an OpenDocument package without its mimetype first";
  }
  return "";
}

std::string WrittenAs(const QString& path, const QByteArray& bytes) {
  if (!WriteFileWhole(path, bytes, ExistingName::Keep).Written()) return "a file not written";
  QFile file(path);
  const bool same = file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
  file.close();
  // Removed whatever the comparison found, so each call starts with neither file in the folder.
  QFile::remove(path);
  return same ? "" : "a file written otherwise than its bytes";
}

}  // namespace

std::string WriteSheetsAndCheck(const std::uint8_t* data, std::size_t size, const QString& folder) {
  static FontFaces faces;
  Bytes bytes(data, size);
  const std::uint8_t setting = bytes.Next();
  // Bit 0 picks the face, bit 1 the paper and bit 4 whether the second sheet sets no size.
  const std::u16string face = setting & 1 ? kFixedPitchGothic : kProportionalGothic;
  const QPageSize paper(setting & 2 ? QPageSize::JisB5 : QPageSize::A4);
  const double points = kSizes[(setting >> 2) % std::size(kSizes)];
  // The two sheets of a main window as "PDFに保存…" hands them over: the second keeps the size of
  // the first when it sets none.
  SheetPages sheets{{BoxText(bytes), face, points},
                    {BoxText(bytes), kProportionalGothic, setting & 16 ? 0 : points}};
  const std::optional<QByteArray> pdf =
      DocumentPdf(SheetsDocument(sheets), paper, faces,
                  QDateTime(QDate(1980, 1, 1), QTime(0, 0), QTimeZone::utc()));
  if (!pdf) return "no PDF drawn";
  const std::optional<QByteArray> package =
      OpenDocumentText(sheets[0].text, QString::fromStdU16String(face));
  if (!package) return "no OpenDocument package made";
  if (std::string broken = Check(*pdf, *package); !broken.empty()) return broken;
  if (std::string broken = WrittenAs(QDir(folder).filePath("sheets.pdf"), *pdf); !broken.empty()) {
    return broken;
  }
  return WrittenAs(QDir(folder).filePath("sheet.odt"), *package);
}

}  // namespace tavimo

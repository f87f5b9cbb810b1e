/*
 * Replaces the creation date in a PDF's document information with a given time in UTC. If the new
 * date has a different length, the offsets that follow it shift by the difference: every in-use
 * entry of the last cross-reference table that points past the date, and the number after
 * startxref. WithCreationDate edits a copy and returns the input untouched when a lookup or parse
 * fails.
 */
#include "qt/printing/pdf_creation_date.h"

#include <QByteArrayView>

namespace tavimo {

namespace {

constexpr QByteArrayView kCreationDate = "/CreationDate (";
constexpr QByteArrayView kCrossReference = "\nxref\n";
constexpr QByteArrayView kStartOfCrossReference = "startxref\n";
// An entry of the table: 10 digits of offset, 5 of generation, its kind, and a two-byte end.
constexpr qsizetype kEntryLength = 20;

QByteArray PdfDate(const QDateTime& created) {
  // The result is always 17 bytes: "D:", fourteen digits from year to second, and "Z". An old date
  // 23 bytes long between the parentheses therefore gives a shift of 17 - 23 = -6.
  return "D:" + created.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z";
}

// Every offset of the cross-reference table past the place moved on by shift, the table's own
// place too.
bool ShiftOffsets(QByteArray& pdf, qsizetype place, qsizetype shift) {
  const qsizetype table = pdf.lastIndexOf(kCrossReference);
  const qsizetype start = pdf.lastIndexOf(kStartOfCrossReference);
  // The table must come after the date's key, and startxref after the table; otherwise the caller
  // keeps the undated PDF.
  if (table < place || start < table) return false;
  // "xref\n0 N\n" then N entries.
  qsizetype at = table + kCrossReference.size();
  const qsizetype headerEnd = pdf.indexOf('\n', at);
  const QList<QByteArray> header = pdf.mid(at, headerEnd - at).split(' ');
  // The line after "xref" must read as exactly two numbers; the second is the entry count.
  if (header.size() != 2) return false;
  bool ok = false;
  const qsizetype entries = header[1].toLongLong(&ok);
  if (!ok) return false;
  at = headerEnd + 1;
  for (qsizetype i = 0; i < entries; ++i, at += kEntryLength) {
    // Byte 17 of an entry is its kind: ten offset digits, a space, five generation digits, a
    // space. Free entries and entries cut off by the end of the data are passed over.
    if (at + kEntryLength > pdf.size() || pdf[at + 17] != 'n') continue;
    const qsizetype offset = pdf.mid(at, 10).toLongLong(&ok);
    if (!ok) return false;
    if (offset > place)
      pdf.replace(at, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
  }
  const qsizetype numberAt = start + kStartOfCrossReference.size();
  qsizetype numberEnd = numberAt;
  while (numberEnd < pdf.size() && pdf[numberEnd] >= '0' && pdf[numberEnd] <= '9') ++numberEnd;
  // The table was found in the already shifted bytes, so its position is already the new one; +1
  // skips the newline before "xref".
  pdf.replace(numberAt, numberEnd - numberAt, QByteArray::number(table + 1));
  return true;
}

}  // namespace

QByteArray WithCreationDate(QByteArray pdf, const QDateTime& created) {
  const qsizetype key = pdf.indexOf(kCreationDate);
  if (key < 0) return pdf;
  const qsizetype from = key + kCreationDate.size();
  const qsizetype to = pdf.indexOf(')', from);
  if (to < 0) return pdf;
  const QByteArray date = PdfDate(created);
  const qsizetype shift = date.size() - (to - from);
  // Edited as a copy so that any failure can still return the PDF exactly as it came.
  QByteArray dated = pdf;
  dated.replace(from, to - from, date);
  if (shift != 0 && !ShiftOffsets(dated, key, shift)) return pdf;
  return dated;
}

}  // namespace tavimo

/*
 * Writes and reads the plain core of the zip format. WriteZip lays each entry out as a local
 * header, its name and its data, gathers the matching central directory records in a second
 * buffer, and appends that directory and the end record once all data is written. ReadZip goes the
 * other way: it finds the end record, walks the central directory, and follows each record's
 * offset to its local header and data.
 */
#include "qt/documents/zip_archive.h"

#include <zlib.h>

#include <cstdint>

// Qt offers no public zip classes; an OpenDocument package needs only the plain core of the
// format, with zlib doing the deflating.

namespace tavimo {

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kUtf8Names = 0x0800;
constexpr std::uint16_t kVersion = 20;

// Little-endian and unchecked: the caller keeps at + 4 within bytes. The bytes 01 02 03 04 read as
// 0x04030201.
std::uint32_t Read32(const QByteArray& bytes, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Read16(const QByteArray& bytes, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Lowest byte first, as zip stores every number: 0x01020304 goes out as 04 03 02 01.
void Put32(QByteArray& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>(value >> shift & 0xff));
}

void Put16(QByteArray& out, std::uint16_t value) {
  out.append(static_cast<char>(value & 0xff));
  out.append(static_cast<char>(value >> 8 & 0xff));
}

// Raw deflate streams, without zlib's own header: the form zip keeps them in.
std::optional<QByteArray> Inflate(const QByteArray& packed, std::uint32_t size) {
  // The buffer holds exactly the size the directory names, so a stream that would inflate to more
  // or fewer bytes fails the check below instead of being cut short or padded.
  QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  const bool whole = result == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

// deflateBound gives room for the whole stream, so one Z_FINISH call ends it; the buffer is then
// cut to the bytes actually written.
QByteArray Deflate(const QByteArray& data) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))),
                 Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.truncate(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return out;
}

std::uint32_t Crc(const QByteArray& data) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size())));
}

}  // namespace

std::optional<std::vector<ZipEntry>> ReadZip(const QByteArray& archive) {
  // Without a comment the end record is 22 bytes, as WriteZip writes it; scanning back from there
  // also finds it ahead of a trailing comment.
  constexpr qsizetype kEndSize = 22;
  qsizetype end = archive.size() - kEndSize;
  while (end >= 0 && Read32(archive, end) != kEndOfDirectory) --end;
  if (end < 0) return std::nullopt;
  const std::uint16_t count = Read16(archive, end + 10);
  qsizetype at = Read32(archive, end + 16);

  std::vector<ZipEntry> entries;
  for (std::uint16_t i = 0; i < count; ++i) {
    // Each central record is 46 bytes before its name, extra field and comment.
    if (at + 46 > archive.size() || Read32(archive, at) != kCentralHeader) return std::nullopt;
    const std::uint16_t flags = Read16(archive, at + 8);
    const std::uint16_t method = Read16(archive, at + 10);
    const std::uint32_t crc = Read32(archive, at + 16);
    const std::uint32_t packedSize = Read32(archive, at + 20);
    const std::uint32_t size = Read32(archive, at + 24);
    const std::uint16_t nameLength = Read16(archive, at + 28);
    const qsizetype skip = Read16(archive, at + 30) + Read16(archive, at + 32);
    const qsizetype local = Read32(archive, at + 42);
    // Flag bit 0 marks an encrypted entry, which is refused.
    if (at + 46 + nameLength + skip > archive.size() || (flags & 1) != 0) return std::nullopt;
    const QByteArray name = archive.mid(at + 46, nameLength);
    at += 46 + nameLength + skip;

    // Sizes and CRC come from the central record; the local header is read only for its own name
    // and extra field lengths, which can differ from the directory's.
    if (local + 30 > archive.size() || Read32(archive, local) != kLocalHeader) return std::nullopt;
    const qsizetype start = local + 30 + Read16(archive, local + 26) + Read16(archive, local + 28);
    if (start + packedSize > archive.size()) return std::nullopt;
    const QByteArray packed = archive.mid(start, packedSize);
    std::optional<QByteArray> data;
    // Any other method, or a stored entry whose two sizes differ, leaves data empty and fails the
    // whole read: no partial list is returned.
    if (method == kStored && packedSize == size) data = packed;
    if (method == kDeflated) data = Inflate(packed, size);
    if (!data || Crc(*data) != crc) return std::nullopt;
    entries.push_back({QString::fromUtf8(name), *data});
  }
  return entries;
}

QByteArray WriteZip(const std::vector<ZipEntry>& entries) {
  QByteArray out;
  QByteArray directory;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ZipEntry& entry = entries[i];
    const QByteArray name = entry.name.toUtf8();
    // The OpenDocument format wants its first file stored uncompressed; every later entry is
    // deflated.
    const std::uint16_t method = i == 0 ? kStored : kDeflated;
    const QByteArray packed = method == kStored ? entry.data : Deflate(entry.data);
    const std::uint32_t crc = Crc(entry.data);
    // Where this local header starts, recorded in the directory so that a reader can find it.
    const auto offset = static_cast<std::uint32_t>(out.size());

    // The fields that the local header and the directory share, from "version needed" on.
    QByteArray common;
    // The CRC and both sizes are known before anything is written, so no data descriptor follows
    // the data; with the fixed time and date, equal entries give equal bytes.
    Put16(common, kVersion);
    Put16(common, kUtf8Names);
    Put16(common, method);
    Put16(common, 0);     // time: 00:00:00
    Put16(common, 0x21);  // date: 1980-01-01
    Put32(common, crc);
    Put32(common, static_cast<std::uint32_t>(packed.size()));
    Put32(common, static_cast<std::uint32_t>(entry.data.size()));
    Put16(common, static_cast<std::uint16_t>(name.size()));
    Put16(common, 0);  // no extra field

    Put32(out, kLocalHeader);
    out.append(common);
    out.append(name);
    out.append(packed);

    Put32(directory, kCentralHeader);
    Put16(directory, kVersion);
    directory.append(common);
    Put16(directory, 0);  // no comment
    Put16(directory, 0);  // disk 0
    Put16(directory, 0);  // internal attributes
    Put32(directory, 0);  // external attributes
    Put32(directory, offset);
    directory.append(name);
  }
  // The end record: both disk numbers 0, the entry count for this disk and in all, the directory's
  // size and offset, and no comment.
  const auto directoryOffset = static_cast<std::uint32_t>(out.size());
  out.append(directory);
  Put32(out, kEndOfDirectory);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<std::uint16_t>(entries.size()));
  Put16(out, static_cast<std::uint16_t>(entries.size()));
  Put32(out, static_cast<std::uint32_t>(directory.size()));
  Put32(out, directoryOffset);
  Put16(out, 0);
  return out;
}

}  // namespace tavimo

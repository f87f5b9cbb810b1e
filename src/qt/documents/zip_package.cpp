#include "qt/documents/zip_package.h"

#include <zip.h>

#include <memory>

namespace tavimo {

namespace {

// 1980-01-01 00:00:00 in MS-DOS form, the earliest time a zip entry can carry: no clock and no
// time zone ever reaches the bytes.
constexpr zip_uint16_t kDosTime = 0;
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

struct SourceRelease {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceRelease>;

bool AddEntry(zip_t* archive, const PackageEntry& entry, bool stored) {
  zip_source_t* data = zip_source_buffer(archive, entry.data.constData(),
                                         static_cast<zip_uint64_t>(entry.data.size()), 0);
  if (data == nullptr) return false;
  const zip_int64_t index =
      zip_file_add(archive, entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(data);
    return false;
  }
  const auto at = static_cast<zip_uint64_t>(index);
  return zip_set_file_compression(archive, at, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0 &&
         zip_file_set_dostime(archive, at, kDosTime, kDosDate, 0) == 0;
}

std::optional<QByteArray> ReadAll(zip_source_t* source) {
  if (zip_source_open(source) < 0) return std::nullopt;
  QByteArray bytes;
  char chunk[8192];
  zip_int64_t read = 0;
  while ((read = zip_source_read(source, chunk, sizeof chunk)) > 0) {
    bytes.append(chunk, static_cast<qsizetype>(read));
  }
  zip_source_close(source);
  if (read < 0) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<QByteArray> ZipPackage(const std::vector<PackageEntry>& entries) {
  // The archive is made in memory: the file it goes into is written whole, or not at all, by
  // whoever asked for it.
  Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
  if (!buffer) return std::nullopt;
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
  if (archive == nullptr) return std::nullopt;
  // Closing the archive would otherwise free the buffer that holds its bytes.
  zip_source_keep(buffer.get());
  bool added = true;
  for (std::size_t i = 0; i < entries.size() && added; ++i) {
    added = AddEntry(archive, entries[i], i == 0);
  }
  if (!added) {
    zip_discard(archive);
    return std::nullopt;
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return std::nullopt;
  }
  return ReadAll(buffer.get());
}

}  // namespace tavimo

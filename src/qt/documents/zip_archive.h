#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tavimo {

// One file of a zip archive.
struct ZipEntry {
  QString name;
  QByteArray data;
};

// The files of a zip archive in their order, stored or deflated ones; nothing when the archive is
// damaged or uses what an OpenDocument package never does (encryption, zip64, several disks).
std::optional<std::vector<ZipEntry>> ReadZip(const QByteArray& archive);

// The files as a zip archive in their order: the first one stored, as an OpenDocument package
// wants its "mimetype" to be, the others deflated.
QByteArray WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace tavimo

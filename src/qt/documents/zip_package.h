#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tavimo {

// One file of a package.
struct PackageEntry {
  QString name;
  QByteArray data;
};

// The files as one zip archive, in their order: the first stored, as an OpenDocument package
// wants its "mimetype" to be, the others deflated. Every entry carries the same fixed time, so
// that the same files always give the same bytes. Nothing when the archive cannot be made.
std::optional<QByteArray> ZipPackage(const std::vector<PackageEntry>& entries);

}  // namespace tavimo

/*
 * Picks the folder a file dialog opens in, from the last chosen file's folder, the documents
 * folder or home, and remembers each chosen file's folder.
 */
#include "qt/files/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavimo {

QString DialogFolder::Start() const {
  const QStringList candidates{last_,
                               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
  for (const QString& folder : candidates) {
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  }
  return QDir::homePath();
}

void DialogFolder::Chosen(const QString& file) {
  // An empty name, as a cancelled dialog gives, leaves the remembered folder as it was.
  if (!file.isEmpty()) last_ = QFileInfo(file).absolutePath();
}

}  // namespace tavimo

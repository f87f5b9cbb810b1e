#include "qt/documents/transfer_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tavimo {

namespace {

const QString kPrefix = QStringLiteral("tavimo-");

bool IsFolder(const QString& path) {
  return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

QString TransferFoldersRoot() {
  if (const QString temp = QDir::tempPath(); IsFolder(temp)) return temp;
  if (const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
      IsFolder(runtime)) {
    return runtime;
  }
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  QDir().mkpath(cache);
  return cache;
}

QString TransferFolderTemplate(const QString& root) {
  return QDir(root).filePath(kPrefix + QStringLiteral("XXXXXX"));
}

int RemoveOldTransferFolders(const QString& root, const QDateTime& now, std::chrono::seconds kept) {
  // The six characters QTemporaryDir puts in place of XXXXXX.
  static const QRegularExpression ours(QStringLiteral("^tavimo-[A-Za-z0-9_-]{6}$"));
  const qint64 before = now.toSecsSinceEpoch() - static_cast<qint64>(kept.count());
  int removed = 0;
  for (const QString& name : QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot)) {
    if (!ours.match(name).hasMatch()) continue;
    const QString path = QDir(root).filePath(name);
    struct stat entry {};
    // lstat: a link of our name is looked at as a link, never as what it points to.
    if (lstat(QFile::encodeName(path).constData(), &entry) != 0) continue;
    if (!S_ISDIR(entry.st_mode) || entry.st_uid != geteuid()) continue;
    if (entry.st_mtim.tv_sec >= before) continue;
    // removeRecursively takes links inside away without following them.
    if (QDir(path).removeRecursively()) ++removed;
  }
  return removed;
}

}  // namespace tavimo

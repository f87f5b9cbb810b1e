#include "qt/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "qt/qt_text.h"

namespace tavimo {

namespace {

std::u16string ReasonOf(int error) {
  switch (error) {
    case ENOSPC:
      return u"空き容量が足りません";
    case EDQUOT:
      return u"使える容量の上限を超えました";
    case EACCES:
    case EPERM:
      return u"書き込む権限がありません";
    case EROFS:
      return u"読み取り専用の場所です";
    case ENOENT:
    case ENOTDIR:
      return u"フォルダーがありません";
    case EISDIR:
      return u"同じ名前のフォルダーがあります";
    case EEXIST:
      return u"同じ名前のものがすでにあります";
    case ENAMETOOLONG:
      return u"名前が長すぎます";
    case EIO:
      return u"装置に書き込めません";
    default:
      return u"書き込みに失敗しました（エラー番号 " + FromQString(QString::number(error)) + u"）";
  }
}

FileWriteResult Failed(int error) {
  return {FileWriteResult::Outcome::Failed, ReasonOf(error)};
}

// The permissions a new file gets from the user's umask, as a file made by open(2) would.
mode_t NewFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// A new temporary file beside path, open for writing; its name is put into temporary. Hidden,
// and made under a name nobody had, so that nothing already there is ever opened.
int OpenTemporaryBeside(const QString& path, QByteArray& temporary) {
  const QFileInfo target(path);
  temporary = QFile::encodeName(
      QDir(target.path())
          .filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX")));
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  if (file >= 0 && fchmod(file, NewFileMode()) != 0) {
    const int error = errno;
    close(file);
    unlink(temporary.constData());
    errno = error;
    return -1;
  }
  return file;
}

// Gives the written file its name without replacing anything of that name: a hard link fails
// when the name is there, whatever it is, and follows no link.
FileWriteResult TakeNewName(const QByteArray& temporary, const QByteArray& name) {
  if (link(temporary.constData(), name.constData()) == 0) {
    unlink(temporary.constData());
    return {};
  }
  if (errno == EEXIST) return {FileWriteResult::Outcome::NameTaken, ReasonOf(EEXIST)};
  // File systems without hard links can still rename without replacing.
  if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) {
    if (renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) ==
        0) {
      return {};
    }
    if (errno == EEXIST) return {FileWriteResult::Outcome::NameTaken, ReasonOf(EEXIST)};
  }
  return Failed(errno);
}

}  // namespace

bool FileBytes::Write(int file, std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool FileBytes::Sync(int file) const {
  // A file system that cannot sync (EINVAL) keeps the bytes as well as it can; that is no failure.
  return fsync(file) == 0 || errno == EINVAL;
}

const FileBytes& DiskBytes() {
  static const FileBytes disk;
  return disk;
}

FileWriteResult WriteFileWhole(const QString& path, const QByteArray& bytes, ExistingName existing,
                               const FileBytes& disk) {
  QByteArray temporary;
  const int file = OpenTemporaryBeside(path, temporary);
  if (file < 0) return Failed(errno);
  // A full disk shows in the write, the sync or even the close (on network file systems); each is
  // checked before the file takes its name.
  const bool written =
      disk.Write(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  int error = errno;
  const bool synced = written && disk.Sync(file);
  if (written && !synced) error = errno;
  const bool closed = close(file) == 0;
  if (written && synced && !closed) error = errno;
  if (!written || !synced || !closed) {
    unlink(temporary.constData());
    return Failed(error);
  }
  const QByteArray name = QFile::encodeName(path);
  FileWriteResult named;
  if (existing == ExistingName::Replace) {
    if (rename(temporary.constData(), name.constData()) != 0) named = Failed(errno);
  } else {
    named = TakeNewName(temporary, name);
  }
  if (!named.Written()) unlink(temporary.constData());
  return named;
}

std::u16string FileAndReason(const QString& path, std::u16string_view reason) {
  return FromQString(QDir::toNativeSeparators(path)) + u"：" + std::u16string(reason);
}

}  // namespace tavimo

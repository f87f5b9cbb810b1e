#include "qt/files/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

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
    case EBUSY:
      return u"その名前はシステムが使っています";
    case ENXIO:
    case ENODEV:
      return u"ファイルを置けない装置です";
    default:
      return FromQString(QString::fromLocal8Bit(std::strerror(error)));
  }
}

FileWriteResult Failed(int error) {
  return {FileWriteResult::Outcome::Failed, error, PathKind::Nothing, ReasonOf(error)};
}

FileWriteResult NameTaken() {
  return {FileWriteResult::Outcome::NameTaken, EEXIST, PathKind::Nothing, ReasonOf(EEXIST)};
}

FileWriteResult NotAFile(PathKind existing) {
  const int error = existing == PathKind::Folder ? EISDIR : EEXIST;
  return {FileWriteResult::Outcome::NotAFile, error, existing, ReasonOf(error)};
}

constexpr std::string_view kTemporaryPrefix = ".tavimo-";
constexpr std::string_view kTemporarySuffix = ".part";
constexpr std::size_t kTemporaryRandom = 6;

bool IsTemporaryName(std::string_view name) {
  if (name.size() != kTemporaryPrefix.size() + kTemporaryRandom + kTemporarySuffix.size() ||
      !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
    return false;
  }
  for (char c : name.substr(kTemporaryPrefix.size(), kTemporaryRandom)) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

// The temporary being written, for the signal handler: its path, and whether it exists. Only
// programs that asked for the handler use them.
volatile std::sig_atomic_t gSignalsWatched = 0;
volatile std::sig_atomic_t gTemporaryOpen = 0;
char gTemporary[PATH_MAX + 1];

void EndLeavingNoTemporary(int signal) {
  if (gTemporaryOpen) unlink(gTemporary);
  _exit(128 + signal);
}

// The signals that end the program, held back while a temporary comes and goes, so that the
// handler never sees a name half made.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// The permissions a new file gets from the user's umask, as a file made by open(2) would.
mode_t NewFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// The temporary is gone or has its name: the handler leaves it alone from now on.
void TemporaryDone() {
  if (gSignalsWatched) {
    const SignalsHeld held;
    gTemporaryOpen = 0;
  }
}

// A new temporary file beside path, open for writing, under a short name of its own whatever
// the length of path's: hidden, made under a name nobody had, so that nothing already there is
// ever opened, and locked while it is written. Its path is put into temporary. mode: its
// permission bits.
int OpenTemporaryBeside(const QString& path, mode_t mode, QByteArray& temporary) {
  const QFileInfo target(path);
  temporary = QFile::encodeName(
      QDir(target.path())
          .filePath(QString::fromLatin1(kTemporaryPrefix.data(),
                                        static_cast<qsizetype>(kTemporaryPrefix.size())) +
                    QStringLiteral("XXXXXX") +
                    QString::fromLatin1(kTemporarySuffix.data(),
                                        static_cast<qsizetype>(kTemporarySuffix.size()))));
  const int suffix = static_cast<int>(kTemporarySuffix.size());
  int file = -1;
  if (gSignalsWatched) {
    if (static_cast<std::size_t>(temporary.size()) > PATH_MAX) {
      errno = ENAMETOOLONG;
      return -1;
    }
    // The handler may remove the name from the moment it is chosen (a signal taken by another
    // thread): a name of this pattern chosen at random but not yet made is nobody's.
    const SignalsHeld held;
    std::memcpy(gTemporary, temporary.constData(), static_cast<std::size_t>(temporary.size()) + 1);
    gTemporaryOpen = 1;
    file = mkostemps(gTemporary, suffix, O_CLOEXEC);
    gTemporaryOpen = file >= 0 ? 1 : 0;
    if (file >= 0) temporary = QByteArray(gTemporary);
  } else {
    file = mkostemps(temporary.data(), suffix, O_CLOEXEC);
  }
  if (file < 0) return -1;
  if (fchmod(file, mode) != 0) {
    const int error = errno;
    close(file);
    unlink(temporary.constData());
    TemporaryDone();
    errno = error;
    return -1;
  }
  // A file system without locks still takes the file; its stale temporaries then stay, as no
  // lock on them can be had either.
  flock(file, LOCK_EX | LOCK_NB);
  return file;
}

// What a ReplaceFile write may do at the name: write a new file (permission bits from the
// umask), replace a file (keeping its bits, and its owner where the user may give it), or nothing.
struct ReplaceCheck {
  std::optional<FileWriteResult> refused;
  mode_t mode = 0;
  std::optional<std::pair<uid_t, gid_t>> owner;
};

ReplaceCheck CheckReplaceable(const QByteArray& name) {
  struct stat status {};
  if (lstat(name.constData(), &status) != 0) return {std::nullopt, NewFileMode(), std::nullopt};
  if (S_ISREG(status.st_mode)) {
    return {std::nullopt, static_cast<mode_t>(status.st_mode & 0777),
            std::pair{status.st_uid, status.st_gid}};
  }
  return {NotAFile(PathKindAt(name.toStdString())), 0, std::nullopt};
}

// Gives the written file its name without replacing anything of that name: a hard link fails
// when the name is there, whatever it is, and follows no link.
FileWriteResult TakeNewName(const QByteArray& temporary, const QByteArray& name) {
  if (link(temporary.constData(), name.constData()) == 0) {
    unlink(temporary.constData());
    return {};
  }
  if (errno == EEXIST) return NameTaken();
  // File systems without hard links can still rename without replacing.
  if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) {
    if (renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) ==
        0) {
      return {};
    }
    if (errno == EEXIST) return NameTaken();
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
  const QByteArray name = QFile::encodeName(path);
  mode_t mode = NewFileMode();
  std::optional<std::pair<uid_t, gid_t>> owner;
  if (existing == ExistingName::ReplaceFile) {
    const ReplaceCheck check = CheckReplaceable(name);
    if (check.refused) return *check.refused;
    mode = check.mode;
    owner = check.owner;
  }
  QByteArray temporary;
  const int file = OpenTemporaryBeside(path, mode, temporary);
  if (file < 0) return Failed(errno);
  // Root replacing a pupil's or a colleague's file leaves it theirs; anyone else keeps the group
  // where they belong to it. Where the owner cannot be kept, the file is still the user's to write.
  if (owner && fchown(file, owner->first, owner->second) == 0) fchmod(file, mode);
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
    TemporaryDone();
    return Failed(error);
  }
  FileWriteResult named;
  if (existing == ExistingName::Keep) {
    named = TakeNewName(temporary, name);
  } else {
    // Between the look and the rename another kind of thing may have taken the name; the
    // rename replaces the name itself, never what a link there points to.
    if (existing == ExistingName::ReplaceFile) {
      if (const ReplaceCheck check = CheckReplaceable(name); check.refused) named = *check.refused;
    }
    if (named.Written() && rename(temporary.constData(), name.constData()) != 0) {
      named = Failed(errno);
    }
  }
  if (!named.Written()) unlink(temporary.constData());
  TemporaryDone();
  return named;
}

int RemoveStaleTemporaries(const QString& folder, const struct timespec& olderThan) {
  const QByteArray path = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
  DIR* directory = opendir(path.constData());
  if (directory == nullptr) return 0;
  const int folderFile = dirfd(directory);
  int removed = 0;
  while (const dirent* entry = readdir(directory)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    const int file = openat(folderFile, entry->d_name,
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) continue;
    struct stat status {};
    const bool ours =
        fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid();
    const bool older =
        status.st_mtim.tv_sec < olderThan.tv_sec ||
        (status.st_mtim.tv_sec == olderThan.tv_sec && status.st_mtim.tv_nsec < olderThan.tv_nsec);
    // A writer holds its temporary locked until the temporary has its name or is gone.
    if (ours && older && flock(file, LOCK_EX | LOCK_NB) == 0 &&
        unlinkat(folderFile, entry->d_name, 0) == 0) {
      ++removed;
    }
    close(file);
  }
  closedir(directory);
  return removed;
}

void EndOnSignalsLeavingNoTemporary() {
  struct sigaction action {};
  action.sa_handler = EndLeavingNoTemporary;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  gSignalsWatched = 1;
}

std::u16string FileAndReason(const QString& path, std::u16string_view reason) {
  return FromQString(QDir::toNativeSeparators(path)) + u"：" + std::u16string(reason);
}

}  // namespace tavimo

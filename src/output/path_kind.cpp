/*
 * Looks at names in the file system through POSIX stat calls. PathKindAt reports the name itself
 * without following links, IsFolder follows them, and FolderOf works on the text alone.
 */
#include "output/path_kind.h"

#include <sys/stat.h>

#include <cerrno>

namespace tavimo {

PathKind PathKindAt(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    // A missing name, or a part of the path that is not a folder, means nothing is there; any
    // other failure is Unknown.
    return errno == ENOENT || errno == ENOTDIR ? PathKind::Nothing : PathKind::Unknown;
  }
  if (S_ISREG(status.st_mode)) return PathKind::File;
  if (S_ISDIR(status.st_mode)) return PathKind::Folder;
  if (S_ISLNK(status.st_mode)) return PathKind::SymbolicLink;
  if (S_ISCHR(status.st_mode)) return PathKind::CharacterDevice;
  if (S_ISBLK(status.st_mode)) return PathKind::BlockDevice;
  if (S_ISFIFO(status.st_mode)) return PathKind::Fifo;
  if (S_ISSOCK(status.st_mode)) return PathKind::Socket;
  return PathKind::Unknown;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // "a.pdf" gives ".", "/a.pdf" gives "/", and "out/a.pdf" gives "out".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace tavimo

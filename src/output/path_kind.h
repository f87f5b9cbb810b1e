#pragma once

#include <string>

namespace tavimo {

// What a name in the file system holds, the name itself and not what a link at it points to.
enum class PathKind {
  Nothing,
  File,
  Folder,
  SymbolicLink,
  CharacterDevice,  // /dev/null, /dev/full, a terminal
  BlockDevice,
  Fifo,
  Socket,
  Unknown,  // the name could not be looked at (a folder on the way that cannot be searched)
};

PathKind PathKindAt(const std::string& path);

// The folder a path names a file in ("." for a bare name), and whether it is there as a folder
// (through links, as opening a file in it goes).
std::string FolderOf(const std::string& path);
bool IsFolder(const std::string& path);

}  // namespace tavimo

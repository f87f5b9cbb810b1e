#pragma once

#include <cstddef>
#include <string>

namespace tavimo {

// Why a file could not be read whole within its bound.
enum class FileReadFault {
  None,
  NotOpened,   // open(2) failed: error says why (ENOENT, EACCES, …)
  Folder,      // the name is a folder
  ReadFailed,  // reading failed part-way: error says why (EIO, …)
  TooLarge,    // it holds more than maxBytes: a large or endless file, a device, a pipe
};

struct BoundedFileRead {
  std::string bytes;  // the whole file, when fault is None
  FileReadFault fault = FileReadFault::None;
  int error = 0;  // the errno of NotOpened and ReadFailed
};

// Reads the file at path whole, unless it holds more than maxBytes: one byte beyond the limit is
// read, since a size the file system reports is no promise (a pipe, a device, a file that grows)
// and the bytes read are. Memory stays within the bound whatever the file is.
BoundedFileRead ReadFileBounded(const std::string& path, std::size_t maxBytes);

}  // namespace tavimo

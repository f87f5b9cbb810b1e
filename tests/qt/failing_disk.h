#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string_view>

#include "qt/files/whole_file.h"

namespace tavimo {

// A disk that fills up: it takes the first bytes of each file and then says it is full, or it
// takes every byte and then fails to sync them (as a disk that reports a full disk or a broken
// sector only then does).
class FailingDisk final : public FileBytes {
 public:
  enum class At { Write, Sync };

  explicit FailingDisk(At at, std::size_t bytesTaken = 0) : at_(at), bytesTaken_(bytesTaken) {}

  bool Write(int file, std::string_view bytes) const override {
    if (at_ == At::Sync || bytes.size() <= bytesTaken_) return FileBytes::Write(file, bytes);
    if (!FileBytes::Write(file, bytes.substr(0, bytesTaken_))) return false;
    errno = ENOSPC;
    return false;
  }
  bool Sync(int file) const override {
    if (at_ == At::Write) return FileBytes::Sync(file);
    errno = EIO;
    return false;
  }

 private:
  At at_;
  std::size_t bytesTaken_;
};

}  // namespace tavimo

/*
 * Reads a file whole through POSIX calls, never holding more than maxBytes + 1 bytes. OpenFile
 * closes the descriptor on every return path. A folder is caught either when opening or by fstat.
 * The read loop fills a buffer one byte larger than the limit, and a file that fills it is
 * reported as TooLarge. Open and read failures keep their errno.
 */
#include "output/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tavimo {

namespace {

// A fault has no bytes.
BoundedFileRead Fault(FileReadFault fault, int error) {
  return {{}, fault, error};
}

class OpenFile {
 public:
  // A failed open leaves a negative descriptor, which the destructor does not close.
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  ~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

BoundedFileRead ReadFileBounded(const std::string& path, std::size_t maxBytes) {
  const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Descriptor() < 0) {
    const int error = errno;
    return Fault(error == EISDIR ? FileReadFault::Folder : FileReadFault::NotOpened, error);
  }
  struct stat status {};
  // A failed fstat is not a fault; reading goes on and reports its own error.
  if (fstat(file.Descriptor(), &status) == 0 && S_ISDIR(status.st_mode)) {
    return Fault(FileReadFault::Folder, EISDIR);
  }
  std::string bytes(maxBytes + 1, '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = read(file.Descriptor(), bytes.data() + filled, bytes.size() - filled);
    // A read interrupted by a signal is retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      return Fault(error == EISDIR ? FileReadFault::Folder : FileReadFault::ReadFailed, error);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  // Example: with maxBytes 4 the buffer holds 5; a 5-byte file fills it and is too large, while a
  // 4-byte file is returned.
  if (filled > maxBytes) return Fault(FileReadFault::TooLarge, 0);
  bytes.resize(filled);
  return {std::move(bytes), FileReadFault::None, 0};
}

}  // namespace tavimo

#pragma once

#include <QByteArray>
#include <QString>
#include <ctime>
#include <string>
#include <string_view>

#include "output/path_kind.h"

namespace tavimo {

// Where the bytes of a file go once it is open: the disk, or in tests a disk that fails at a
// chosen point.
class FileBytes {
 public:
  virtual ~FileBytes() = default;
  // Writes all the bytes to the open file; false, with errno set, when they did not all go.
  virtual bool Write(int file, std::string_view bytes) const;
  // Has the bytes reach the disk; false, with errno set, when the disk refused them.
  virtual bool Sync(int file) const;
};

// The real disk.
const FileBytes& DiskBytes();

// What becomes of a name that is already there when a file is written whole.
enum class ExistingName {
  Replace,  // the file the user chose, after the file dialog asked whether to replace it
  Keep,     // a file, link, FIFO or folder of that name is left as it is, never opened
  // A name the user typed for a file to write (tavimo-cli make -o): a regular file of that name
  // is replaced and keeps its permission bits; anything else there (a folder, a link, a device, a
  // FIFO, a socket) is left as it is, and the write refused.
  ReplaceFile,
};

struct FileWriteResult {
  enum class Outcome {
    Written,
    NameTaken,  // Keep: something is there already
    NotAFile,   // ReplaceFile: existing says what is there instead of a file
    Failed,     // error says why
  };
  Outcome outcome = Outcome::Written;
  int error = 0;                          // the errno of the failure
  PathKind existing = PathKind::Nothing;  // NotAFile: what the name holds
  // Why it failed, in the desktop user's words ("空き容量が足りません"), when it failed.
  std::u16string reason;

  bool Written() const { return outcome == Outcome::Written; }
};

// Writes the bytes as the file at path, whole or not at all: they go into a new temporary file
// beside it, every write, the sync and the close are checked, and only a file written to the end
// takes the name. On any failure nothing is left behind.
FileWriteResult WriteFileWhole(const QString& path, const QByteArray& bytes, ExistingName existing,
                               const FileBytes& disk = DiskBytes());

// The temporary files that WriteFileWhole writes beside a name are called ".tavimo-XXXXXX.part",
// within any file system's limit on a name whatever the name written. A program killed while it
// wrote one (SIGKILL, a power cut) leaves it; this removes, in the given folder, those of this
// user whose last change is older than the given time and that no running writer holds (each
// holds a lock on its own), and nothing else. Returns how many it removed.
int RemoveStaleTemporaries(const QString& folder, const struct timespec& olderThan);

// Ends the program on SIGINT, SIGTERM and SIGHUP with the status a shell gives it (128 + the
// signal), first removing the temporary file that WriteFileWhole is writing, if any: an
// interrupted write leaves nothing behind. For a program that writes one file at a time.
void EndOnSignalsLeavingNoTemporary();

// "PATH：REASON", the path as the user's system writes it, for messages about a file.
std::u16string FileAndReason(const QString& path, std::u16string_view reason);

}  // namespace tavimo

#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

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
};

struct FileWriteResult {
  enum class Outcome { Written, NameTaken, Failed };
  Outcome outcome = Outcome::Written;
  // Why it failed, in the user's words ("空き容量が足りません"), when it failed.
  std::u16string reason;

  bool Written() const { return outcome == Outcome::Written; }
};

// Writes the bytes as the file at path, whole or not at all: they go into a new temporary file
// beside it, every write, the sync and the close are checked, and only a file written to the end
// takes the name. On any failure nothing is left behind.
FileWriteResult WriteFileWhole(const QString& path, const QByteArray& bytes, ExistingName existing,
                               const FileBytes& disk = DiskBytes());

// "PATH：REASON", the path as the user's system writes it, for messages about a file.
std::u16string FileAndReason(const QString& path, std::u16string_view reason);

}  // namespace tavimo

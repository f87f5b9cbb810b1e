#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "output/service_result.h"
#include "qt/files/whole_file.h"

namespace tavimo {

// The files of one job: each suffix with its bytes, all under the job's number.
struct JobFile {
  QString suffix;  // ".pdf"
  QByteArray bytes;
};

// A folder that others may share, where each job's files take the next number: PREFIX001.pdf,
// PREFIX002.pdf, … Numbering goes on after the highest number any name of the folder has (an
// earlier run's files, or anything else of such a name); no name already there is ever opened,
// followed or replaced, and a name that appears while a job is written is skipped.
class NumberedFolder {
 public:
  // suffixes: every suffix a job's files may have, all of which count for the numbering.
  NumberedFolder(QString folder, QString prefix, QStringList suffixes,
                 const FileBytes& disk = DiskBytes());

  // Makes the folder when it is missing; the reason, for the user, when it is not a folder that
  // files can be written into.
  static std::optional<std::string> Ready(const QString& folder);

  // Writes the job's files, each whole, under the next free number; the first file names the
  // job. On failure no file of the job is left, and the message says what and where.
  ServiceResult Write(const std::vector<JobFile>& files);

 private:
  int HighestNumberInFolder() const;
  QString NameOf(int number, const QString& suffix) const;

  QString folder_;
  QString prefix_;
  QStringList suffixes_;
  const FileBytes& disk_;
  std::optional<int> next_;
};

}  // namespace tavimo

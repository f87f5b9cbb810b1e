#include "qt/files/numbered_folder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "qt/qt_text.h"

namespace tavimo {

namespace {

// Numbers with more digits than this were never ours, and would leave no room to count on.
constexpr int kMostDigits = 6;

}  // namespace

NumberedFolder::NumberedFolder(QString folder, QString prefix, QStringList suffixes,
                               const FileBytes& disk)
    : folder_(std::move(folder)),
      prefix_(std::move(prefix)),
      suffixes_(std::move(suffixes)),
      disk_(disk) {}

std::optional<std::string> NumberedFolder::Ready(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.exists() && !info.isSymLink() && !QDir().mkpath(folder)) {
    return "cannot make the folder";
  }
  const QByteArray name = QFile::encodeName(folder);
  // The folder itself may be a link to one: that is the user's choice of where files go.
  if (!QFileInfo(folder).isDir()) return "not a folder";
  if (access(name.constData(), W_OK | X_OK) != 0) {
    return std::string("cannot write into it: ") + std::strerror(errno);
  }
  return std::nullopt;
}

int NumberedFolder::HighestNumberInFolder() const {
  QStringList alternatives;
  for (const QString& suffix : suffixes_) alternatives << QRegularExpression::escape(suffix);
  const QRegularExpression ours(QStringLiteral("^") + QRegularExpression::escape(prefix_) +
                                QStringLiteral("([0-9]{1,%1})(?:").arg(kMostDigits) +
                                alternatives.join(QLatin1Char('|')) + QStringLiteral(")$"));
  int highest = 0;
  // Names only: nothing in the folder is opened or followed to count it.
  for (const QString& name : QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot)) {
    const QRegularExpressionMatch match = ours.match(name);
    if (match.hasMatch()) highest = std::max(highest, match.captured(1).toInt());
  }
  return highest;
}

QString NumberedFolder::NameOf(int number, const QString& suffix) const {
  return QDir(folder_).filePath(prefix_ +
                                QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')) + suffix);
}

ServiceResult NumberedFolder::Write(const std::vector<JobFile>& files) {
  if (!next_) next_ = HighestNumberInFolder() + 1;
  constexpr int kLastNumber = 999'999;
  for (; *next_ <= kLastNumber; ++*next_) {
    std::vector<QString> written;
    bool taken = false;
    for (const JobFile& file : files) {
      const QString path = NameOf(*next_, file.suffix);
      const FileWriteResult result = WriteFileWhole(path, file.bytes, ExistingName::Keep, disk_);
      if (result.Written()) {
        written.push_back(path);
        continue;
      }
      // Whatever part of the job was written goes, so that a job is whole or absent.
      for (const QString& done : written) QFile::remove(done);
      if (result.outcome == FileWriteResult::Outcome::Failed) {
        return ServiceResult::NotWritten(u"ファイルを書けませんでした（" +
                                         FileAndReason(path, result.reason) + u"）。");
      }
      taken = true;
      break;
    }
    if (!taken) {
      ++*next_;
      return ServiceResult::Success();
    }
  }
  return ServiceResult::NotWritten(u"ファイルの番号が尽きました（" +
                                   FromQString(QDir::toNativeSeparators(folder_)) + u"）。");
}

}  // namespace tavimo

#include "qt/files/whole_file.h"

#include <QDir>
#include <QSaveFile>

#include "qt/qt_text.h"

namespace tavimo {

namespace {

ServiceResult CannotWrite(const QString& path, const QString& why) {
  return ServiceResult::Failed(u"ファイルを書けませんでした（" +
                               FromQString(QDir::toNativeSeparators(path)) + u"：" +
                               FromQString(why) + u"）。");
}

}  // namespace

ServiceResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return CannotWrite(path, file.errorString());
  // A full disk shows in write or in flush; commit alone has been seen to report success after a
  // failed flush, so each is checked here before the file takes its name.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const QString why = file.errorString();
    // The temporary file goes with the QSaveFile; an earlier file of that name stays as it was.
    file.cancelWriting();
    return CannotWrite(path, why);
  }
  if (!file.commit()) return CannotWrite(path, file.errorString());
  return ServiceResult::Success();
}

}  // namespace tavimo

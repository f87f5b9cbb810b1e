#include "qt/files/file_dialog_chooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

#include "qt/qt_text.h"

namespace tavimo {

namespace {

QString AskForFile(QWidget* parent, const FileChoice& choice) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  QStringList patterns;
  for (const std::string& suffix : choice.suffixes) {
    patterns << QStringLiteral("*.") + QString::fromStdString(suffix);
  }
  const QString filters = ToQString(choice.kind) + QStringLiteral(" (") +
                          patterns.join(QLatin1Char(' ')) + QStringLiteral(");;") +
                          QStringLiteral("すべてのファイル (*)");
  return QFileDialog::getOpenFileName(parent, ToQString(choice.title), folder, filters);
}

}  // namespace

FileDialogChooser::FileDialogChooser(
    std::function<QWidget*()> parent,
    std::function<QString(QWidget*, const FileChoice& choice)> chooseFile)
    : parent_(std::move(parent)), chooseFile_(std::move(chooseFile)) {
  if (!chooseFile_) chooseFile_ = AskForFile;
}

ChosenFile FileDialogChooser::ChooseAndRead(const FileChoice& choice) {
  const QString path = chooseFile_(parent_ ? parent_() : nullptr, choice);
  if (path.isEmpty()) return {ServiceResult::Cancelled(), {}, {}};
  return ReadChosenFile(path, choice);
}

ChosenFile ReadChosenFile(const QString& path, const FileChoice& choice) {
  return tavimo::ReadChosenFile(QFile::encodeName(path).toStdString(),
                                FromQString(QDir::toNativeSeparators(path)), choice);
}

}  // namespace tavimo

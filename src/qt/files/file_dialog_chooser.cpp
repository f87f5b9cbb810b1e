/*
 * Asks the user for a file through the function given at construction and reads it, where an empty
 * path ends as a cancel. AskWhichFileToOpen is the Qt open dialog, opening in a DialogFolder and
 * updating it.
 */
#include "qt/files/file_dialog_chooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "qt/qt_text.h"

namespace tavimo {

QString AskWhichFileToOpen(QWidget* parent, DialogFolder& folder, const FileChoice& choice) {
  QStringList patterns;
  for (const std::string& suffix : choice.suffixes) {
    patterns << QStringLiteral("*.") + QString::fromStdString(suffix);
  }
  // Suffixes {"txt", "csv"} of kind テキスト give "テキスト (*.txt *.csv);;すべてのファイル (*)": the kind's
  // filter comes first, and the second still lets any file be picked.
  const QString filters = ToQString(choice.kind) + QStringLiteral(" (") +
                          patterns.join(QLatin1Char(' ')) + QStringLiteral(");;") +
                          QStringLiteral("すべてのファイル (*)");
  const QString file =
      QFileDialog::getOpenFileName(parent, ToQString(choice.title), folder.Start(), filters);
  // A cancel gives an empty name here, which Chosen ignores.
  folder.Chosen(file);
  return file;
}

FileDialogChooser::FileDialogChooser(
    std::function<QWidget*()> parent,
    std::function<QString(QWidget*, const FileChoice& choice)> chooseFile)
    : parent_(std::move(parent)), chooseFile_(std::move(chooseFile)) {}

ChosenFile FileDialogChooser::ChooseAndRead(const FileChoice& choice) {
  // Without a parent function the dialog gets no parent widget.
  const QString path = chooseFile_(parent_ ? parent_() : nullptr, choice);
  if (path.isEmpty()) return {ServiceResult::Cancelled(), {}, {}};
  return ReadChosenFile(path, choice);
}

ChosenFile ReadChosenFile(const QString& path, const FileChoice& choice) {
  // The path goes on as the file system's bytes and as UTF-16 text with native separators.
  return tavimo::ReadChosenFile(QFile::encodeName(path).toStdString(),
                                FromQString(QDir::toNativeSeparators(path)), choice);
}

}  // namespace tavimo

#pragma once

#include <QString>
#include <functional>

#include "output/file_chooser.h"
#include "qt/files/dialog_folder.h"

class QWidget;

namespace tavimo {

// Qt's file dialog for a file to read, in the folder the dialogs open in, showing the files of the
// kind asked for first; the folder of the file chosen is where the dialogs open next. Empty when
// the user chose none.
QString AskWhichFileToOpen(QWidget* parent, DialogFolder& folder, const FileChoice& choice);

// The desktop's way to a file: the file is chosen (in Qt's file dialog, AskWhichFileToOpen) and
// read whole, unless it is larger than the choice allows.
class FileDialogChooser final : public FileChooser {
 public:
  // chooseFile asks the user for the file; an empty answer is a cancel.
  FileDialogChooser(std::function<QWidget*()> parent,
                    std::function<QString(QWidget*, const FileChoice& choice)> chooseFile);

  ChosenFile ChooseAndRead(const FileChoice& choice) override;

 private:
  std::function<QWidget*()> parent_;
  std::function<QString(QWidget*, const FileChoice&)> chooseFile_;
};

// Reads the file at path whole, unless it is larger than the choice allows.
ChosenFile ReadChosenFile(const QString& path, const FileChoice& choice);

}  // namespace tavimo

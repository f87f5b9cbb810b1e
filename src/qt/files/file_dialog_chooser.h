#pragma once

#include <QString>
#include <functional>

#include "output/file_chooser.h"

class QWidget;

namespace tavimo {

// The desktop's way to a file: Qt's file dialog, in the user's documents folder, showing the
// files of the kind asked for first; the file chosen is read whole, unless it is larger than the
// choice allows.
class FileDialogChooser final : public FileChooser {
 public:
  // chooseFile asks the user for the file (a QFileDialog unless a test says otherwise); an empty
  // answer is a cancel.
  explicit FileDialogChooser(
      std::function<QWidget*()> parent,
      std::function<QString(QWidget*, const FileChoice& choice)> chooseFile = {});

  ChosenFile ChooseAndRead(const FileChoice& choice) override;

 private:
  std::function<QWidget*()> parent_;
  std::function<QString(QWidget*, const FileChoice&)> chooseFile_;
};

// Reads the file at path whole, unless it is larger than the choice allows.
ChosenFile ReadChosenFile(const QString& path, const FileChoice& choice);

}  // namespace tavimo

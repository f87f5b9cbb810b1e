#pragma once

#include <QString>

namespace tavimo {

// The folder the program's file dialogs open in: the folder of the file the user chose last, in
// any of them, while it still exists; else the user's documents folder, when there is one; else
// the home folder. A dialog opened in a folder that is gone starts somewhere the user never
// chose, without the name it proposes.
class DialogFolder {
 public:
  QString Start() const;
  // The user chose this file (to save or to read).
  void Chosen(const QString& file);

 private:
  QString last_;
};

}  // namespace tavimo

#pragma once

#include <QMainWindow>
#include <map>
#include <string>
#include <string_view>

#include "qt/font_faces.h"
#include "ui/form.h"
#include "ui/user_actions.h"

class QAction;
class QLabel;

namespace tavimo {

// One top-level Qt window showing one form: a widget per control, named after it and placed from
// its twips, the menu bar and the status line. The user's actions go to UserActions; what the
// window shows comes from the form, through Refresh.
class FormWindow final : public QMainWindow {
 public:
  FormWindow(const Form& form, UserActions& events, FontFaces& faces);

  const std::string& FormName() const { return name_; }

  // Shows what the form's controls hold now.
  void Refresh(const Form& form);

  // The widget or menu action that shows a control; null when it has none of that kind.
  QWidget* Widget(std::string_view control) const;
  QAction* Action(std::string_view control) const;
  // The text of the status line, which the status bar holds in a label of its own so that menu
  // hints passing over it cannot wipe it.
  QLabel* StatusLine() const { return statusLine_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildClientArea(const Form& form);
  QWidget* BuildControl(const Control& control, QWidget* parent);
  void BuildStatusLine(const Control& control);
  void BuildMenus(const Form& form);
  void Watch(QObject* object, const std::string& control);
  void Place(const Form& form, bool mainWindow);

  std::string name_;
  UserActions& events_;
  FontFaces& faces_;
  std::map<std::string, QWidget*, std::less<>> widgets_;
  std::map<std::string, QAction*, std::less<>> actions_;
  std::map<QObject*, std::string> watched_;
  QLabel* statusLine_ = nullptr;
  // Set while Refresh changes the widgets, whose change signals are then not the user's.
  bool refreshing_ = false;
};

}  // namespace tavimo

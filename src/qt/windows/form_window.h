#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <string>
#include <string_view>

#include "qt/font_faces.h"
#include "qt/windows/scaled_indicators.h"
#include "ui/form.h"
#include "ui/user_actions.h"
#include "ui/window_fit.h"

class QAction;
class QLabel;

namespace tavimo {

// Where a window stands on the screen: its client area in its normal state, and whether it is
// maximised.
struct WindowPlace {
  QRect normal;
  bool maximized = false;
};

// One top-level Qt window showing one form: a widget per control, named after it and placed from
// its twips, the menu bar and the status line. The user's actions go to UserActions; what the
// window shows comes from the form, through Refresh.
//
// The design is the natural size of the client area. Where the screen's available area is smaller
// the window starts smaller, and the whole client area (positions, sizes and fonts together) is
// scaled to the room it has; a window that can be maximised scales again whenever it is resized.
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

  // Where the window stands now; and the window standing where another stood, at its size where
  // the user may change that.
  WindowPlace PlaceOnScreen() const { return {normalGeometry(), isMaximized()}; }
  void TakePlace(const WindowPlace& place);

  // How the client area's design is scaled and placed in the room it has now (scale 1: as
  // designed).
  double Scale() const { return fit_.scale; }
  const ClientFit& Fit() const { return fit_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What a control's widget is placed and drawn from: its design, and the font it holds now.
  struct Design {
    TwipRect geometry;
    FontSpec font;
    bool multiLine = false;
  };

  void BuildClientArea(const Form& form);
  QWidget* BuildControl(const Control& control, QWidget* parent);
  void BuildStatusLine(const Control& control);
  void BuildMenus(const Form& form);
  void BuildShortcuts(const Form& form);
  void Watch(QObject* object, const std::string& control);
  void Place(const Form& form);
  // The room the screen's available area leaves the client area, after the window's frame and
  // its menu and status bars.
  QSize ClientRoom() const;
  // The menu bar and the status line, which keep their size while the client area scales.
  int BarsHeight() const;
  QMargins FrameMargins() const;
  void FitClientArea(const QSize& room);
  // The menu bar in the window's face, or smaller where the window cannot be as wide as it.
  void FitMenuBar(int width);
  // As many lines as the status line's message needs at the window's width, never fewer than
  // designed.
  void FitStatusLine();
  void LayOutControls();
  QFont ScaledFont(const FontSpec& design);
  // Moves the window wholly inside the available area (and shrinks it first if needed), now that
  // its frame is known.
  void KeepInsideScreen();
  // Keeps the window inside the screen until the window manager has framed it, looking again at
  // most checksLeft times.
  void SettleOnScreen(int checksLeft);
  bool PressDefaultButton();
  // Presses the named button when it can be pressed.
  bool PressButton(const std::string& name);
  void OpenMenuBarFromKeyboard();

  std::string name_;
  UserActions& events_;
  FontFaces& faces_;
  std::map<std::string, QWidget*, std::less<>> widgets_;
  std::map<std::string, QAction*, std::less<>> actions_;
  std::map<std::string, Design, std::less<>> designs_;
  std::map<QObject*, std::string> watched_;
  QLabel* statusLine_ = nullptr;
  int statusLines_ = 1;  // as designed
  bool fittingStatusLine_ = false;
  ScaledIndicators* indicators_ = nullptr;
  std::string defaultButton_;
  std::string cancelButton_;
  bool resizable_ = false;
  QSize design_;  // the client area's design, in pixels
  int sheetRoom_ = 0;
  ClientFit fit_;
  bool placedOnScreen_ = false;
  QPointer<QWidget> focusBeforeMenus_;
  // Set while Refresh changes the widgets, whose change signals are then not the user's.
  bool refreshing_ = false;
};

}  // namespace tavimo

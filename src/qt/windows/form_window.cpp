#include "qt/windows/form_window.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>

#include "qt/windows/box_text.h"
#include "qt/windows/control_widgets.h"
#include "qt/windows/menu_items.h"
#include "qt/windows/twips.h"
#include "ui/main_window_form.h"

namespace tavimo {

namespace {

// Menus and the status bar's frame are drawn in the window's plain face.
const FontSpec kWindowFont{kProportionalGothic, 9, false, false};

// A window that cannot be minimised is a dialog box.
Qt::WindowFlags FlagsFor(const WindowStyle& style) {
  Qt::WindowFlags flags = style.minimizeButton ? Qt::Window : Qt::Dialog;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style.closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (style.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// Moving between the program's windows or into a menu is not leaving a box: the box still has the
// focus when its window comes back.
bool LeavesTheBox(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

}  // namespace

FormWindow::FormWindow(const Form& form, UserActions& events, FontFaces& faces)
    : QMainWindow(nullptr, FlagsFor(form.Style())),
      name_(form.Name()),
      events_(events),
      faces_(faces) {
  setObjectName(QString::fromStdString(form.Name()));
  setWindowTitle(ToQString(form.Caption()));
  setFont(faces_.FontFor(kWindowFont));
  BuildClientArea(form);
  BuildMenus(form);
  Refresh(form);
  Place(form, dynamic_cast<const MainWindowForm*>(&form) != nullptr);
}

void FormWindow::BuildClientArea(const Form& form) {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  // Frames first, so that the controls inside them find their parent whatever the order.
  for (const Control& control : form.Controls()) {
    if (control.kind == ControlKind::Frame) BuildControl(control, client);
  }
  for (const Control& control : form.Controls()) {
    if (control.kind == ControlKind::Frame || control.kind == ControlKind::MenuItem) continue;
    if (control.kind == ControlKind::StatusBar) {
      BuildStatusLine(control);
      continue;
    }
    const auto frame = widgets_.find(control.container);
    BuildControl(control, frame != widgets_.end() ? frame->second : client);
  }
}

QWidget* FormWindow::BuildControl(const Control& control, QWidget* parent) {
  QWidget* widget = CreateControlWidget(control, parent);
  if (widget == nullptr) return nullptr;
  widget->setGeometry(TwipsToPixels(control.geometry, logicalDpiX(), logicalDpiY()));
  widgets_[control.name] = widget;
  const std::string name = control.name;

  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    connect(button, &QAbstractButton::clicked, this, [this, name] { events_.Click(name_, name); });
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    connect(line, &QLineEdit::textEdited, this,
            [this, name](const QString& text) { events_.Type(name_, name, FromQString(text)); });
    Watch(line, name);
  } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
    connect(box, &QPlainTextEdit::textChanged, this, [this, name, box] {
      if (!refreshing_) events_.Type(name_, name, FromBoxLines(box->toPlainText()));
    });
    Watch(box, name);
    // Mouse clicks reach the box's viewport, not the box.
    Watch(box->viewport(), name);
  } else if (qobject_cast<QLabel*>(widget) != nullptr) {
    Watch(widget, name);
  }
  return widget;
}

void FormWindow::BuildStatusLine(const Control& control) {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QString::fromStdString(control.name));
  bar->setSizeGripEnabled(false);
  statusLine_ = new QLabel(bar);
  statusLine_->setTextFormat(Qt::PlainText);
  bar->addWidget(statusLine_, 1);
}

void FormWindow::BuildMenus(const Form& form) {
  const bool hasItems =
      std::any_of(form.Controls().begin(), form.Controls().end(),
                  [](const Control& c) { return c.kind == ControlKind::MenuItem; });
  if (!hasItems) return;
  QMenuBar* bar = menuBar();
  // The designed window carries its menu bar inside it, and its outer height counts on that.
  bar->setNativeMenuBar(false);
  for (const auto& [name, action] :
       BuildMenuBar(*bar, form.Controls(),
                    [this](const std::string& item) { events_.Click(name_, item); })) {
    actions_[name] = action;
  }
  // Menus open as windows of their own, which do not take their font from the window.
  for (QMenu* menu : bar->findChildren<QMenu*>()) menu->setFont(font());
}

void FormWindow::Watch(QObject* object, const std::string& control) {
  watched_[object] = control;
  object->installEventFilter(this);
}

void FormWindow::Place(const Form& form, bool mainWindow) {
  const TwipSize designed = form.ClientSize();
  const QSize client(TwipsToPixels(designed.width, logicalDpiX()),
                     TwipsToPixels(designed.height, logicalDpiY()));
  centralWidget()->setMinimumSize(client);
  const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
  const int statusHeight = statusLine_ != nullptr ? statusBar()->sizeHint().height() : 0;
  int height = menuHeight + client.height() + statusHeight;

  const TwipRect placement = form.Placement();
  if (mainWindow) {
    // Load gives a main window its outer height. The frame's margins are known once the native
    // window exists (on some platforms only after it is shown: then they count as none); the
    // controls keep all the room they were designed with in any case.
    create();
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    height = std::max(
        height, TwipsToPixels(placement.height, logicalDpiY()) - frame.top() - frame.bottom());
  }
  setFixedSize(client.width(), height);

  const QScreen* screen = QGuiApplication::primaryScreen();
  const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
  move(origin + QPoint(TwipsToPixels(placement.left, logicalDpiX()),
                       TwipsToPixels(placement.top, logicalDpiY())));
}

void FormWindow::Refresh(const Form& form) {
  refreshing_ = true;
  for (const Control& control : form.Controls()) {
    if (control.kind == ControlKind::MenuItem) {
      if (QAction* action = Action(control.name)) RefreshMenuItem(*action, control);
    } else if (control.kind == ControlKind::StatusBar) {
      if (statusLine_ == nullptr) continue;
      const QString text = ToQString(control.text);
      if (statusLine_->text() != text) statusLine_->setText(text);
      const QFont font = faces_.FontFor(control.font);
      if (statusLine_->font() != font) statusLine_->setFont(font);
    } else if (QWidget* widget = Widget(control.name)) {
      RefreshControlWidget(*widget, control, faces_.FontFor(control.font));
    }
  }
  refreshing_ = false;
}

QWidget* FormWindow::Widget(std::string_view control) const {
  const auto found = widgets_.find(control);
  return found != widgets_.end() ? found->second : nullptr;
}

QAction* FormWindow::Action(std::string_view control) const {
  const auto found = actions_.find(control);
  return found != actions_.end() ? found->second : nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides what its close box does; the window set then shows the outcome.
  event->ignore();
  events_.Close(name_);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto found = watched_.find(watched);
  if (found != watched_.end()) {
    const std::string control = found->second;
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const auto* widget = static_cast<QWidget*>(watched);
      if (mouse->button() == Qt::LeftButton &&
          widget->rect().contains(mouse->position().toPoint())) {
        events_.Click(name_, control);
      }
    } else if (event->type() == QEvent::FocusOut &&
               LeavesTheBox(static_cast<QFocusEvent*>(event)->reason())) {
      events_.Blur(name_, control);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace tavimo

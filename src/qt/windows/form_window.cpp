#include "qt/windows/form_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "qt/windows/box_text.h"
#include "qt/windows/control_widgets.h"
#include "qt/windows/menu_items.h"
#include "qt/windows/program_icon.h"
#include "qt/windows/twips.h"

namespace tavimo {

namespace {

// Menus and the status bar's frame are drawn in the window's plain face.
const FontSpec kWindowFont{kProportionalGothic, 9, false, false};

// Before the window manager has framed a window its frame is unknown: a title bar and thin borders,
// as most window managers draw them, stand in for it until then.
const QMargins kUnknownFrame(4, 30, 4, 4);

// How long after the first showing the window manager may still be framing the window; a busy
// machine may take several times as long, and a window is looked at again until it is framed.
constexpr int kFramingMilliseconds = 300;
constexpr int kFramingChecks = 10;

// The height of a one-line status line as the forms design it.
constexpr int kStatusLineTwips = 330;

// Fonts scaled far down still get a size the font system accepts.
constexpr double kSmallestPoints = 1;

// A menu bar wider than the screen has its face made smaller, down to this size, so that every
// menu stays in sight; beyond it Qt's menu bar takes the last menus into a "»" menu of its own.
constexpr double kSmallestMenuPoints = 6;
constexpr double kMenuPointsStep = 0.25;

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

int ScaledLength(int pixels, double scale) {
  return static_cast<int>(std::lround(pixels * scale));
}

// Edges are scaled, not sizes, so that controls that meet in the design still meet.
QRect ScaledRect(const QRect& rect, double scale) {
  const int left = ScaledLength(rect.left(), scale);
  const int top = ScaledLength(rect.top(), scale);
  return {left, top, ScaledLength(rect.left() + rect.width(), scale) - left,
          ScaledLength(rect.top() + rect.height(), scale) - top};
}

ScreenRect ToScreenRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.width(), rect.height()};
}

ScreenSize ToScreenSize(const QSize& size) {
  return {size.width(), size.height()};
}

QSize ScaledSize(const QSize& size, double scale) {
  return {ScaledLength(size.width(), scale), ScaledLength(size.height(), scale)};
}

}  // namespace

FormWindow::FormWindow(const Form& form, UserActions& events, FontFaces& faces)
    : QMainWindow(nullptr, FlagsFor(form.Style())),
      name_(form.Name()),
      events_(events),
      faces_(faces),
      resizable_(form.Style().maximizeButton) {
  indicators_ = new ScaledIndicators;
  indicators_->setParent(this);
  setObjectName(QString::fromStdString(form.Name()));
  setWindowTitle(ToQString(form.Caption()));
  setWindowIcon(ProgramIcon());
  setFont(faces_.FontFor(kWindowFont));
  design_ = QSize(TwipsToPixels(form.ClientSize().width, logicalDpiX()),
                  TwipsToPixels(form.ClientSize().height, logicalDpiY()));
  sheetRoom_ = TwipsToPixels(form.Style().sheetRoom, logicalDpiY());
  BuildClientArea(form);
  BuildMenus(form);
  BuildShortcuts(form);
  Refresh(form);
  Place(form);
}

void FormWindow::BuildClientArea(const Form& form) {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  // Every change of its size scales the design to it.
  client->installEventFilter(this);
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
  widgets_[control.name] = widget;
  designs_[control.name] = Design{control.geometry, control.font, control.multiLine};
  if (control.defaultButton) defaultButton_ = control.name;
  if (control.cancelButton) cancelButton_ = control.name;
  // Given now, the focus is the widget's when the window first comes up.
  if (control.firstFocus) widget->setFocus(Qt::OtherFocusReason);
  const std::string name = control.name;

  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    connect(button, &QAbstractButton::clicked, this, [this, name] { events_.Click(name_, name); });
    if (qobject_cast<QPushButton*>(button) == nullptr) button->setStyle(indicators_);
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
  statusLine_->setFont(faces_.FontFor(control.font));
  // A narrow window designs its status line several lines tall; a message longer than its lines
  // goes on in the next, and the status line grows to show it whole.
  statusLines_ = std::max(
      1, static_cast<int>(std::lround(control.geometry.height / double(kStatusLineTwips))));
  statusLine_->setWordWrap(true);
  statusLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  statusLine_->setFixedHeight(statusLines_ * statusLine_->fontMetrics().lineSpacing());
  bar->addWidget(statusLine_, 1);
}

void FormWindow::FitStatusLine() {
  // The width the message wraps in is known once the window is laid out on the screen.
  if (statusLine_ == nullptr || !isVisible() || fittingStatusLine_) return;
  fittingStatusLine_ = true;
  const QFontMetrics metrics = statusLine_->fontMetrics();
  const int designed = statusLines_ * metrics.lineSpacing();
  // Measured on the text, since a label measures itself no smaller than it is.
  const QRect room = statusLine_->contentsRect();
  const int needed = std::max(designed, metrics
                                            .boundingRect(0, 0, room.width(), QWIDGETSIZE_MAX,
                                                          Qt::TextWordWrap, statusLine_->text())
                                            .height());
  const int grown = needed - statusLine_->height();
  if (grown != 0) {
    statusLine_->setFixedHeight(needed);
    // A dialog grows by the lines its message adds (and scales down should the screen end
    // first); in a main window the sheets make room for them.
    if (!resizable_) {
      setFixedSize(width(), height() + grown);
      KeepInsideScreen();
    }
  }
  fittingStatusLine_ = false;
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
  bar->setFont(font());
  // F10 reaches the menu bar as a press of Alt alone does.
  bar->installEventFilter(this);
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, this, [this] { OpenMenuBarFromKeyboard(); });
}

void FormWindow::BuildShortcuts(const Form& form) {
  for (const Control& control : form.Controls()) {
    if (control.kind != ControlKind::CommandButton || control.shortcut.empty()) continue;
    auto* button = qobject_cast<QAbstractButton*>(Widget(control.name));
    if (button == nullptr) continue;
    const QKeySequence keys = ShortcutOf(control);
    // The caption stays as designed; the keys are told in the button's tip.
    button->setToolTip(keys.toString(QKeySequence::NativeText));
    auto* shortcut = new QShortcut(keys, this);
    // A disabled button ignores its keys as it ignores the mouse.
    connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
  }
}

void FormWindow::Watch(QObject* object, const std::string& control) {
  watched_[object] = control;
  object->installEventFilter(this);
}

QMargins FormWindow::FrameMargins() const {
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  return frame.isNull() && !placedOnScreen_ ? kUnknownFrame : frame;
}

int FormWindow::BarsHeight() const {
  return (menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0) +
         (statusLine_ != nullptr ? statusBar()->sizeHint().height() : 0);
}

QSize FormWindow::ClientRoom() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize available = screen != nullptr ? screen->availableGeometry().size() : design_;
  const QMargins frame = FrameMargins();
  const int bars = BarsHeight();
  return {available.width() - frame.left() - frame.right(),
          available.height() - frame.top() - frame.bottom() - bars};
}

void FormWindow::FitMenuBar(int width) {
  auto* bar = qobject_cast<QMenuBar*>(menuWidget());
  if (bar == nullptr) return;
  QFont face = font();
  for (double points = kWindowFont.points;
       bar->sizeHint().width() > width && points > kSmallestMenuPoints;) {
    points -= kMenuPointsStep;
    face.setPointSizeF(points);
    bar->setFont(face);
  }
}

void FormWindow::Place(const Form& form) {
  // The frame's margins are known once the native window exists (on some platforms only after it
  // is shown: until then they are guessed).
  create();
  FitMenuBar(ClientRoom().width());
  const QMargins frame = FrameMargins();
  const int bars = BarsHeight();
  const QSize room = ClientRoom();
  const double scale = ShrinkToFit(ToScreenSize(design_), ToScreenSize(room));
  const QSize client = ScaledSize(design_, scale);
  int height = bars + client.height();

  const TwipRect placement = form.Placement();
  if (resizable_) {
    // Load gives a main window its outer height.
    height = PlacedWindowHeight(
        client.height(), bars,
        TwipsToPixels(placement.height, logicalDpiY()) - frame.top() - frame.bottom(),
        room.height());
    const int menuWidth = menuWidget() != nullptr ? menuWidget()->sizeHint().width() : 0;
    const ScreenSize smallest = SmallestWindow(ToScreenSize(design_), menuWidth, bars);
    setMinimumSize(smallest.width, smallest.height);
    resize(client.width(), height);
  } else {
    setFixedSize(client.width(), height);
  }

  const QScreen* screen = QGuiApplication::primaryScreen();
  const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
  const QRect wish(
      origin + QPoint(TwipsToPixels(placement.left, logicalDpiX()),
                      TwipsToPixels(placement.top, logicalDpiY())),
      QSize(client.width() + frame.left() + frame.right(), height + frame.top() + frame.bottom()));
  const ScreenRect inside =
      screen != nullptr ? KeepInside(ToScreenRect(wish), ToScreenRect(screen->availableGeometry()))
                        : ToScreenRect(wish);
  move(inside.left, inside.top);
}

void FormWindow::TakePlace(const WindowPlace& place) {
  if (resizable_) {
    setGeometry(place.normal);
    if (place.maximized) setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    setGeometry(QRect(place.normal.topLeft(), size()));
  }
}

void FormWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FitStatusLine();
  if (placedOnScreen_) return;
  // The window manager frames the window once it is shown: then the window is moved inside the
  // screen by its real frame.
  QTimer::singleShot(0, this, [this] { KeepInsideScreen(); });
  QTimer::singleShot(kFramingMilliseconds, this, [this] { SettleOnScreen(kFramingChecks); });
}

// A window framed late would keep the place it was given unframed, its title bar above the
// screen where the frame is set around a window that stays put.
void FormWindow::SettleOnScreen(int checksLeft) {
  KeepInsideScreen();
  const bool framed = windowHandle() != nullptr && !windowHandle()->frameMargins().isNull();
  if (framed || checksLeft <= 1) {
    placedOnScreen_ = true;
    return;
  }
  QTimer::singleShot(kFramingMilliseconds, this,
                     [this, checksLeft] { SettleOnScreen(checksLeft - 1); });
}

void FormWindow::KeepInsideScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || !isVisible() || isMaximized() || isFullScreen()) return;
  const QRect available = screen->availableGeometry();
  if (available.contains(frameGeometry())) return;
  const QSize excess(std::max(0, frameGeometry().width() - available.width()),
                     std::max(0, frameGeometry().height() - available.height()));
  if (!excess.isNull()) {
    if (resizable_) {
      resize(size() - excess);
    } else {
      const int bars = height() - centralWidget()->height();
      const double scale =
          std::min(fit_.scale, ShrinkToFit(ToScreenSize(design_), ToScreenSize(ClientRoom())));
      const QSize client = ScaledSize(design_, scale);
      setFixedSize(client.width(), client.height() + bars);
    }
  }
  const ScreenRect inside = KeepInside(ToScreenRect(frameGeometry()), ToScreenRect(available));
  move(inside.left, inside.top);
}

void FormWindow::FitClientArea(const QSize& room) {
  fit_ = FitClient(ToScreenSize(design_), resizable_ ? sheetRoom_ : 0, ToScreenSize(room));
  indicators_->SetScale(fit_.scale);
  LayOutControls();
  FitStatusLine();
}

QFont FormWindow::ScaledFont(const FontSpec& design) {
  QFont font = faces_.FontFor(design);
  font.setPointSizeF(std::max(kSmallestPoints, design.points * fit_.scale));
  return font;
}

void FormWindow::LayOutControls() {
  for (const auto& [name, design] : designs_) {
    QWidget* widget = Widget(name);
    if (widget == nullptr) continue;
    const QFont font = ScaledFont(design.font);
    if (widget->font() != font) widget->setFont(font);
    QRect geometry =
        ScaledRect(TwipsToPixels(design.geometry, logicalDpiX(), logicalDpiY()), fit_.scale);
    // Controls inside a frame move with their frame.
    if (widget->parentWidget() == centralWidget()) geometry.translate(fit_.left, 0);
    if (design.multiLine) geometry.setHeight(geometry.height() + fit_.growDown);
    PlaceControlWidget(*widget, geometry);
  }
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
      FitStatusLine();
    } else if (QWidget* widget = Widget(control.name)) {
      designs_[control.name].font = control.font;
      RefreshControlWidget(*widget, control, ScaledFont(control.font));
    }
  }
  // A caption or font that changed may need a label of another height.
  LayOutControls();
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

void FormWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if ((enter && plain && PressDefaultButton()) ||
      (event->key() == Qt::Key_Escape && plain && PressButton(cancelButton_))) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool FormWindow::PressDefaultButton() {
  // Enter on a button presses that button, as Space does.
  auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
  if (focused != nullptr && focused->window() == this) {
    focused->click();
    return true;
  }
  return PressButton(defaultButton_);
}

bool FormWindow::PressButton(const std::string& name) {
  auto* button = qobject_cast<QAbstractButton*>(Widget(name));
  if (button == nullptr || !button->isEnabled()) return false;
  // The box being typed in loses the focus first, as it does to a click on the button, so that
  // its rules run before the press.
  button->setFocus(Qt::OtherFocusReason);
  button->click();
  return true;
}

void FormWindow::OpenMenuBarFromKeyboard() {
  auto* bar = qobject_cast<QMenuBar*>(menuWidget());
  if (bar == nullptr || bar->actions().isEmpty() || bar->hasFocus()) return;
  focusBeforeMenus_ = QApplication::focusWidget();
  bar->setFocus(Qt::MenuBarFocusReason);
  bar->setActiveAction(bar->actions().constFirst());
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    FitClientArea(static_cast<QResizeEvent*>(event)->size());
    return QMainWindow::eventFilter(watched, event);
  }
  if (watched == menuWidget() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && focusBeforeMenus_ != nullptr) {
    // Leaving the bar that F10 opened goes back to where the user was.
    focusBeforeMenus_->setFocus(Qt::MenuBarFocusReason);
    focusBeforeMenus_ = nullptr;
    return true;
  }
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

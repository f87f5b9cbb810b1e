/*
 * Gives tests the user's hands on the desktop program. The constructor builds the application and
 * its window set, starts the application and settles. Each action looks its control up by window
 * and control name, acts on it and calls Settle, so later checks see the windows as they end up. A
 * menu action of that name wins over a widget of the same name.
 */
#include "desktop_session.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "qt/windows/twips.h"

namespace tavimo {

// clock_ and random_ are declared before app, so they are built first and app receives a generator
// that already exists.
DesktopSession::DesktopSession(std::uint64_t seed, std::optional<TwipSize> screen,
                               PlatformServices services)
    : random_(clock_, seed),
      app(random_, screen.value_or(ScreenInTwips(*QGuiApplication::primaryScreen())), services),
      windows(app, [this] { ++endings; }) {
  app.Start();
  windows.Sync();
  Settle();
}

DesktopSession::~DesktopSession() = default;

QWidget* DesktopSession::Widget(std::string_view window, std::string_view control) const {
  const FormWindow* shown = Window(window);
  return shown != nullptr ? shown->Widget(control) : nullptr;
}

QAction* DesktopSession::Action(std::string_view window, std::string_view control) const {
  const FormWindow* shown = Window(window);
  return shown != nullptr ? shown->Action(control) : nullptr;
}

void DesktopSession::Click(std::string_view window, std::string_view control) {
  if (QAction* action = Action(window, control)) {
    action->trigger();
  } else if (QWidget* widget = Widget(window, control)) {
    const bool option = qobject_cast<QRadioButton*>(widget) != nullptr;
    // An option button is clicked 7 pixels in from its left edge at half its height, not at its
    // centre; a button 20 pixels high is clicked at (7, 10).
    const QPoint where = option ? QPoint(7, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, where);
  } else {
    QFAIL(qPrintable(QStringLiteral("no widget %1.%2")
                         .arg(QString::fromUtf8(window.data(), qsizetype(window.size())),
                              QString::fromUtf8(control.data(), qsizetype(control.size())))));
  }
  Settle();
}

void DesktopSession::Retype(std::string_view window, std::string_view control,
                            const QString& text) {
  QWidget* box = Widget(window, control);
  QVERIFY(box != nullptr);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  for (const QChar character : text) {
    // Key_unknown, carrying the character as the event's text, lets the box insert any character,
    // not only ones that have a key code.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(box, &release);
  }
  Settle();
}

void DesktopSession::TabInto(std::string_view window, std::string_view control) {
  QWidget* box = Widget(window, control);
  QVERIFY(box != nullptr);
  box->setFocus(Qt::TabFocusReason);
  Settle();
}

void DesktopSession::Settle() {
  QCoreApplication::processEvents();
  // processEvents alone leaves deleteLater requests queued; asking for DeferredDelete explicitly
  // runs them, and the second processEvents handles whatever those deletions posted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace tavimo

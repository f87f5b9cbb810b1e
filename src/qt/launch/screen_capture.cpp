/*
 * Waits on timers for the visible top-level windows to be exposed, then either grabs the primary
 * screen into a file or calls back once. Each poll timer is parented to the application and stops
 * and deletes itself when the windows are exposed. CaptureScreenWhenSettled also gives up waiting
 * after a fixed time and pauses for painting before it grabs.
 */
#include "qt/launch/screen_capture.h"

#include <QApplication>
#include <QBuffer>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "qt/files/whole_file.h"

namespace tavimo {

namespace {

// At 50 ms a tick, the 10000 ms limit allows 200 ticks.
constexpr int kPollMilliseconds = 50;
// A window reported exposed may still be waiting for its first paint to reach the server.
constexpr int kPaintMilliseconds = 400;
// Windows that never report being exposed (no compositor answers) are photographed anyway.
constexpr int kGiveUpMilliseconds = 10000;

bool AllVisibleWindowsExposed() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible()) continue;
    const QWindow* window = widget->windowHandle();
    // A visible widget that has no native window yet counts as not exposed.
    if (window == nullptr || !window->isExposed()) return false;
  }
  return true;
}

void Grab(const QString& file, const std::function<void(bool)>& done) {
  QScreen* screen = QGuiApplication::primaryScreen();
  QByteArray png;
  QBuffer buffer(&png);
  // Short-circuits, so nothing is grabbed without a screen or an open buffer. Window id 0 grabs
  // the whole screen.
  const bool drawn = screen != nullptr && buffer.open(QIODevice::WriteOnly) &&
                     screen->grabWindow(0).save(&buffer, "PNG");
  // done gets true only when the picture was drawn and written whole, replacing any existing file.
  done(drawn && WriteFileWhole(file, png, ExistingName::Replace).Written());
}

}  // namespace

void CaptureScreenWhenSettled(const QString& file, std::function<void(bool saved)> done) {
  auto* poll = new QTimer(QCoreApplication::instance());
  // Shared so that the count survives the copies of the lambda that the connection holds.
  auto waited = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, file, done] {
    *waited += kPollMilliseconds;
    // Keeps polling until every window is exposed or waited reaches 10000 ms.
    if (!AllVisibleWindowsExposed() && *waited < kGiveUpMilliseconds) return;
    poll->stop();
    poll->deleteLater();
    QTimer::singleShot(kPaintMilliseconds, QCoreApplication::instance(),
                       [file, done] { Grab(file, done); });
  });
  poll->start(kPollMilliseconds);
}

void WhenShown(std::function<void()> done) {
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, poll, [poll, done] {
    if (!AllVisibleWindowsExposed()) return;
    poll->stop();
    poll->deleteLater();
    // Without this, done would run before the exposed windows had painted.
    QCoreApplication::processEvents();  // the paint that exposing them asked for
    done();
  });
  // A 1 ms interval, so start-up is measured with the least delay.
  poll->start(1);
}

}  // namespace tavimo

// The least a Qt Widgets program does to show a window: the yardstick for the desktop program's
// start-up time and memory. It shows one main window of the main window's size and ends as soon
// as it is on the screen, exactly as the desktop program does with --quit-when-shown. With
// --japanese the window also shows a line of Japanese text, which brings in a Japanese face and
// the text shaping it needs, as every window of the desktop program does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "qt/launch/screen_capture.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.resize(1008, 764);
  if (QApplication::arguments().contains(QStringLiteral("--japanese"))) {
    window.setCentralWidget(
        new QLabel(QStringLiteral("Tavimoの設定（普通） 足し算 引き算 ＋－×÷")));
  }
  window.show();
  tavimo::WhenShown([] { QCoreApplication::exit(0); });
  return QApplication::exec();
}

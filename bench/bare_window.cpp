// The least a Qt Widgets program does to show a window: the yardstick for the desktop program's
// start-up time and memory. It shows one main window of the main window's size, waits until it is
// drawn, exactly as the desktop program does for its picture of the screen, and ends.
#include <QApplication>
#include <QMainWindow>
#include <iostream>

#include "qt/screen_capture.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::cerr << "usage: tavimo_bare_window PICTURE\n";
    return 2;
  }
  QMainWindow window;
  window.resize(1008, 764);
  window.show();
  tavimo::CaptureScreenWhenSettled(QString::fromLocal8Bit(argv[1]),
                                   [](bool saved) { QCoreApplication::exit(saved ? 0 : 1); });
  return QApplication::exec();
}

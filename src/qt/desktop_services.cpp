/*
 * Builds each desktop service once and hands them ActiveWindow as a function, so every dialog
 * finds the window that is active when it opens; the pointers Services returns last only as long
 * as this object.
 */
#include "qt/desktop_services.h"

#include <QApplication>

namespace tavimo {

namespace {

QWidget* ActiveWindow() {
  return QApplication::activeWindow();
}

}  // namespace

DesktopServices::DesktopServices()
    : systemPrinter_(printer_, faces_, ActiveWindow),
      wordProcessor_(faces_),
      pdf_(faces_, ActiveWindow),
      preview_(printer_, faces_, ActiveWindow) {}

PlatformServices DesktopServices::Services() {
  return {&systemPrinter_, &clipboard_, &wordProcessor_, &pdf_, &preview_};
}

}  // namespace tavimo

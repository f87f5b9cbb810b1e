#include "qt/launch/desktop_services.h"

#include <QApplication>

namespace tavimo {

namespace {

QWidget* ActiveWindow() {
  return QApplication::activeWindow();
}

}  // namespace

DesktopServices::DesktopServices() : wordProcessor_(faces_), pdf_(faces_, ActiveWindow) {}

PlatformServices DesktopServices::Services() {
  return {this, &clipboard_, &wordProcessor_, &pdf_, this, this};
}

QPrinter& DesktopServices::ChosenPrinter() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

SystemPrinter& DesktopServices::SystemPrinterInUse() {
  if (!systemPrinter_) {
    systemPrinter_ = std::make_unique<SystemPrinter>(ChosenPrinter(), faces_, ActiveWindow);
  }
  return *systemPrinter_;
}

PrintPreviewDialog& DesktopServices::PreviewInUse() {
  if (!preview_)
    preview_ = std::make_unique<PrintPreviewDialog>(ChosenPrinter(), faces_, ActiveWindow);
  return *preview_;
}

}  // namespace tavimo

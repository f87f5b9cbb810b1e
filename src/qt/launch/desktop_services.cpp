/*
 * Builds the desktop services around one shared font face cache and one dialog folder. The
 * printer, the system printer and the preview are each made on first use and then kept, and the
 * system printer and the preview are both handed the same QPrinter, so paper chosen in one holds
 * in the other.
 */
#include "qt/launch/desktop_services.h"

#include <QApplication>

namespace tavimo {

namespace {

QWidget* ActiveWindow() {
  return QApplication::activeWindow();
}

}  // namespace

DesktopServices::DesktopServices(const QString& answerFile)
    : wordProcessor_(faces_),
      pdf_(faces_, ActiveWindow,
           [this](QWidget* parent, const QString& proposed) {
             // The save dialog starts in the shared folder_, so it opens where a file was last
             // chosen in any of the dialogs.
             return AskWhereToSavePdf(parent, folder_, proposed);
           }),
      files_(ActiveWindow, [this, answerFile](QWidget* parent, const FileChoice& choice) {
        // With an answer file given, no dialog opens and that same name comes back for every
        // choice.
        return answerFile.isEmpty() ? AskWhichFileToOpen(parent, folder_, choice) : answerFile;
      }) {}

PlatformServices DesktopServices::Services() {
  // The three uses of this stand for the printing interfaces the class privately implements, which
  // forward to the lazily made system printer and preview.
  return {this, &clipboard_, &wordProcessor_, &pdf_, this, this, &files_};
}

QPrinter& DesktopServices::ChosenPrinter() {
  // Made at high resolution on the first call only.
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

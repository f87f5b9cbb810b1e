#include "qt/printing/drawing_progress.h"

#include <QProgressDialog>
#include <memory>

namespace tavimo {

PageProgress ProgressBar(QWidget* parent, int delayMilliseconds) {
  struct Bar {
    QWidget* parent;
    int delay;
    std::unique_ptr<QProgressDialog> dialog;
  };
  auto bar = std::make_shared<Bar>(Bar{parent, delayMilliseconds, nullptr});
  return [bar](int drawn, int pages) {
    if (!bar->dialog) {
      // Made when the drawing starts, so that its clock starts with it.
      bar->dialog =
          std::make_unique<QProgressDialog>(QStringLiteral("プリントを用意しています…"),
                                            QStringLiteral("中止"), 0, pages, bar->parent);
      bar->dialog->setWindowTitle(QStringLiteral("まとめて作成"));
      // No window takes an action while its document is drawn: the window that asked for it
      // could be closed under it.
      bar->dialog->setWindowModality(Qt::ApplicationModal);
      bar->dialog->setMinimumDuration(bar->delay);
      bar->dialog->setAutoClose(false);
      bar->dialog->setAutoReset(false);
    }
    // A modal progress dialog takes the user's events as it moves: the cancel button among them.
    bar->dialog->setValue(drawn);
    return !bar->dialog->wasCanceled();
  };
}

}  // namespace tavimo

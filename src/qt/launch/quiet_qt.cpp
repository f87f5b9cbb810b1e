#include "qt/launch/quiet_qt.h"

#include <QString>
#include <QtGlobal>

namespace tavimo {

namespace {

QtMessageHandler gQtHandler = nullptr;

// Qt finds a runtime folder of its own when the environment names none or a wrong one: what it
// says of that is for Qt's developers, never for the person who ran the program.
bool IsRuntimeFolderRemark(const QString& message) {
  return message.startsWith(QLatin1String("QStandardPaths: ")) &&
         (message.contains(QLatin1String("XDG_RUNTIME_DIR")) ||
          message.contains(QLatin1String("runtime directory")));
}

void PassOnAllButNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && IsRuntimeFolderRemark(message)) return;
  gQtHandler(type, context, message);
}

}  // namespace

void KeepQtNoiseOffStandardError() {
  if (gQtHandler != nullptr) return;
  // Qt hands back its default handler when none was installed before.
  gQtHandler = qInstallMessageHandler(PassOnAllButNoise);
  if (gQtHandler == nullptr) qInstallMessageHandler(nullptr);
}

}  // namespace tavimo

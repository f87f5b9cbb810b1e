#include "qt/launch/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavimo {

bool LoadJapaneseQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  // "qt_ja" gathers the catalogues of every Qt module installed, qtbase's among them.
  if (!translator->load(QStringLiteral("qt_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace tavimo

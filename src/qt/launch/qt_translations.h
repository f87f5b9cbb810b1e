#pragma once

class QCoreApplication;

namespace tavimo {

// Makes the dialogs that Qt draws itself (print setup, file choice, the overwrite question, the
// print preview's tool bar) speak Japanese like the rest of the program, whatever the system's
// language. False when the translations are not installed: those dialogs then stay in English.
bool LoadJapaneseQtTranslations(QCoreApplication& application);

}  // namespace tavimo

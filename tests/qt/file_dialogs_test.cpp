#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "desktop_session.h"
#include "environment.h"
#include "qt/files/dialog_folder.h"
#include "qt/files/file_dialog_chooser.h"
#include "qt/printing/pdf_file_export.h"
#include "suite_registry.h"
#include "ui/class_set_dialog_controls.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;

// What a file dialog showed when it came up.
struct Shown {
  QString folder;
  QString name;             // in the file name box
  bool acceptable = false;  // its 開く or 保存 button enabled
  bool acceptableOnceChosen = false;
};

// Answers the next file dialog: notes what it shows, chooses file (in the folder it shows, when
// given without one) and presses its button; or cancels it when file is empty.
void WhenFileDialogOpens(Shown& shown, const QString& file) {
  QTimer::singleShot(0, [&shown, file] {
    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(files != nullptr);
    auto* box = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = files->findChild<QDialogButtonBox*>();
    QVERIFY(box != nullptr && buttons != nullptr);
    QAbstractButton* accept = nullptr;
    for (QAbstractButton* button : buttons->buttons()) {
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) accept = button;
    }
    QVERIFY(accept != nullptr);
    shown.folder = files->directory().absolutePath();
    shown.name = box->text();
    shown.acceptable = accept->isEnabled();
    if (file.isEmpty()) {
      files->reject();
      return;
    }
    files->selectFile(file);
    QCoreApplication::processEvents();
    shown.acceptableOnceChosen = accept->isEnabled();
    accept->click();
  });
}

void Touch(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("青木　さくら\n");
}

}  // namespace

// The program's own file dialogs, the real QFileDialog: they open in a folder that exists (the
// folder of the file chosen last, else the documents folder, else home), with the name proposed
// in the box or none, and their button takes the file chosen.
class FileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogsOpenWhereTheUserWasOrAtHome() {
    QTemporaryDir home;
    const Environment env("HOME", home.path().toLocal8Bit());
    const Environment xdg("XDG_CONFIG_HOME",
                          home.filePath(QStringLiteral(".config")).toLocal8Bit());
    const QString names = home.filePath(QStringLiteral("クラス"));
    QVERIFY(QDir().mkpath(names));
    Touch(QDir(names).filePath(QStringLiteral("名簿.csv")));
    DialogFolder folder;
    const FileChoice choice{u"名前の一覧を読む", u"名前の一覧", {"txt", "csv"}, 1 << 20};

    // No documents folder: home, and no made-up name in the box.
    Shown first;
    WhenFileDialogOpens(first, {});
    QCOMPARE(AskWhichFileToOpen(nullptr, folder, choice), QString());
    QCOMPARE(first.folder, home.path());
    QCOMPARE(first.name, QString());
    QVERIFY(!first.acceptable);

    // A documents folder: there; a file chosen makes 開く pressable.
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    Shown second;
    const QString chosen = QDir(names).filePath(QStringLiteral("名簿.csv"));
    WhenFileDialogOpens(second, chosen);
    QCOMPARE(AskWhichFileToOpen(nullptr, folder, choice), chosen);
    QCOMPARE(second.folder, home.filePath(QStringLiteral("Documents")));
    QVERIFY(second.acceptableOnceChosen);

    // The save dialog then opens where the list was, proposing the name.
    Shown third;
    WhenFileDialogOpens(third, {});
    QCOMPARE(AskWhereToSavePdf(nullptr, folder, QStringLiteral("たし算")), QString());
    QCOMPARE(third.folder, names);
    QCOMPARE(third.name, QStringLiteral("たし算.pdf"));
    QVERIFY(third.acceptable);

    // A folder that is gone since is not where a dialog opens.
    QVERIFY(QDir(names).removeRecursively());
    QCOMPARE(folder.Start(), home.filePath(QStringLiteral("Documents")));
  }

  // The class set's file is proposed under its title, as a file name.
  void classSetProposesItsTitleAsAName() {
    FontFaces faces;
    QString proposed;
    PdfFileExport pdf(
        faces, [] { return nullptr; },
        [&](QWidget*, const QString& name) {
          proposed = name;
          return QString();
        });
    DesktopSession s(3, std::nullopt, PlatformServices{.pdf = &pdf});
    s.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    s.Click(main_window::kNormalWindow, main_window::kClassSetItem);
    s.Retype(dialog::kNormalDialog, dialog::kTitle, QStringLiteral("　3年1組/たし算　"));
    s.Retype(dialog::kNormalDialog, dialog::kSheetCount, QStringLiteral("1"));
    s.Click(dialog::kNormalDialog, dialog::kSavePdf);
    QCOMPARE(proposed, QStringLiteral("3年1組_たし算"));
  }
};

TAVIMO_QT_SUITE(FileDialogsTest);

}  // namespace tavimo

#include "file_dialogs_test.moc"

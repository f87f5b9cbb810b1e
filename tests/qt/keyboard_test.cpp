/*
 * Drives the program by key presses alone on real widgets, through a DesktopSession made fresh in
 * init and dropped in cleanup, then checks the session's forms, the app's State and the widgets.
 * ActiveWindow brings a named window forward and waits until it is active. Apply presses Done in
 * the normal settings dialog and then activates the normal main window, so keys sent afterwards
 * reach it. Tests that need the main window's commands call Apply first. The last test skips it,
 * to show that a shortcut changes nothing while its command is disabled.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "desktop_session.h"
#include "suite_registry.h"

namespace tavimo {

// The program without a mouse: Enter in the dialogs, Tab past the sheets, the menus from Alt and
// F10 with their access keys, and the shortcuts of the commands.
class KeyboardTest : public QObject {
  Q_OBJECT

  std::unique_ptr<DesktopSession> session_;
  // Valid only between init and cleanup; outside them session_ holds nothing.
  DesktopSession& s() { return *session_; }

  FormWindow* ActiveWindow(std::string_view name) {
    FormWindow* window = s().Window(name);
    window->activateWindow();
    // QVERIFY returns from the function it is written in, and a bare return does not fit a
    // function returning a pointer, so the check sits in a lambda; on failure only the lambda
    // returns, the failure is recorded, and the window is still returned.
    [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
    return window;
  }

  void Apply() {
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    // Done closes the dialog, so the main window is activated explicitly before any key is sent to
    // it.
    ActiveWindow(main_window::kNormalWindow);
  }

  // Read fresh on each call, so it shows the message left by the last command.
  QString Status() { return s().Window(main_window::kNormalWindow)->StatusLine()->text(); }

 private slots:
  // Each test gets its own session, so no typing, window or count carries over from the test
  // before.
  void init() { session_ = std::make_unique<DesktopSession>(5); }
  void cleanup() {
    // The session is dropped before Settle runs, so its teardown is handled before the next init
    // builds a new one.
    session_.reset();
    DesktopSession::Settle();
  }

  void enterPressesDoneFromAnyBox_data() {
    QTest::addColumn<bool>("column");
    QTest::newRow("nominal: normal dialog") << false;
    QTest::newRow("nominal: column dialog") << true;
  }
  void enterPressesDoneFromAnyBox() {
    QFETCH(bool, column);
    // The column row first presses the switch, which replaces the normal dialog by the column
    // dialog, so the rest runs on the column dialog and column main window.
    if (column) s().Click(settings_dialog::kNormalDialog, settings_dialog::kSwitchKind);
    const std::string_view dialog =
        column ? settings_dialog::kColumnDialog : settings_dialog::kNormalDialog;
    const std::string_view window =
        column ? main_window::kColumnWindow : main_window::kNormalWindow;
    ActiveWindow(dialog);
    auto* maximum = qobject_cast<QLineEdit*>(s().Widget(dialog, settings_dialog::kMaximum));
    // The focus sits in the maximum box, not on Done, and Return must still press Done.
    maximum->setFocus(Qt::TabFocusReason);
    s().Retype(dialog, settings_dialog::kMaximum, QStringLiteral("20"));
    QTest::keyClick(maximum, Qt::Key_Return);
    DesktopSession::Settle();
    // Once Done has run, the dialog's form is gone, the typed 20 is the applied RangeSpan, and
    // Next is enabled in the matching main window.
    QVERIFY(s().FormOf(dialog) == nullptr);
    QCOMPARE(s().app.State().RangeSpan, 20);
    QVERIFY(s().Widget(window, main_window::kNext)->isEnabled());
  }

  void enterOnAnotherButtonPressesThatButton() {
    ActiveWindow(settings_dialog::kNormalDialog);
    QWidget* change = s().Widget(settings_dialog::kNormalDialog, settings_dialog::kSwitchKind);
    change->setFocus(Qt::TabFocusReason);
    // Keypad Enter on the switch button presses that button rather than Done: the column dialog
    // appears and the normal main window's form is gone.
    QTest::keyClick(change, Qt::Key_Enter, Qt::KeypadModifier);
    DesktopSession::Settle();
    QVERIFY(s().FormOf(settings_dialog::kColumnDialog) != nullptr);
    QVERIFY(s().FormOf(main_window::kNormalWindow) == nullptr);
  }

  void tabInASheetMovesOnAndTypesNothing() {
    Apply();
    s().Click(main_window::kNormalWindow, main_window::kNext);
    auto* sheet = qobject_cast<QPlainTextEdit*>(
        s().Widget(main_window::kNormalWindow, main_window::kProblemSheet));
    const std::u16string before =
        s().FormOf(main_window::kNormalWindow)->At(main_window::kProblemSheet).text;
    // A QPlainTextEdit takes Tab as text by default; here the focus must move on, and neither the
    // widget's text nor the form's text may change.
    sheet->setFocus(Qt::MouseFocusReason);
    QVERIFY(sheet->hasFocus());
    QTest::keyClick(sheet, Qt::Key_Tab);
    DesktopSession::Settle();
    QVERIFY(!sheet->hasFocus());
    QVERIFY(!sheet->toPlainText().contains(QLatin1Char('\t')));
    QCOMPARE(s().FormOf(main_window::kNormalWindow)->At(main_window::kProblemSheet).text, before);
  }

  void menusShowAccessKeysAndShortcuts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    // Each row gives the action's Qt name, its text with the access key as (&X) before any
    // ellipsis, and its shortcut in portable text, empty when it has none.
    QTest::newRow("nominal: 数の設定")
        << QtName(main_window::kSettingsItem) << QStringLiteral("数の設定(&S)")
        << QStringLiteral("Ctrl+,");
    QTest::newRow("nominal: the ellipsis stays last")
        << QtName(main_window::kSavePdf) << QStringLiteral("PDFに保存(&D)…")
        << QStringLiteral("Ctrl+S");
    QTest::newRow("nominal: まとめて作成…")
        << QtName(main_window::kClassSetItem) << QStringLiteral("まとめて作成(&M)…")
        << QStringLiteral("Ctrl+M");
    QTest::newRow("nominal: the drills wait for nothing and have no shortcut")
        << QtName(main_window::kDrillsItem) << QStringLiteral("百ます計算・九九(&K)…") << QString();
    QTest::newRow("nominal: item of a menu")
        << QtName(main_window::kTransferProblems) << QStringLiteral("問題(&M)")
        << QStringLiteral("Ctrl+T");
    QTest::newRow("nominal: a menu has its access key only")
        << QtName(main_window::kTransferMenu) << QStringLiteral("Wordへ転送(&W)") << QString();
  }
  void menusShowAccessKeysAndShortcuts() {
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    const QAction* action = s().Action(main_window::kNormalWindow, item.toStdString());
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), keys);
    // The form keeps its caption: scripts and dumps read it.
    const std::u16string& caption =
        s().FormOf(main_window::kNormalWindow)->At(item.toStdString()).caption;
    // The access key lives only on the Qt action: the form's caption is non-empty and holds no
    // opening parenthesis, so it carries no (&X) part.
    QVERIFY(!caption.empty());
    QVERIFY(!QString::fromStdU16String(caption).contains(QLatin1Char('(')));
  }

  void f10AndAltReachTheMenuBar_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("nominal: F10") << int(Qt::Key_F10);
    QTest::newRow("nominal: Alt alone") << int(Qt::Key_Alt);
  }
  void f10AndAltReachTheMenuBar() {
    QFETCH(int, key);
    Apply();
    FormWindow* window = s().Window(main_window::kNormalWindow);
    QWidget* next = s().Widget(main_window::kNormalWindow, main_window::kNext);
    next->setFocus(Qt::TabFocusReason);
    // The data column holds an int, so it is cast back to Qt::Key; Alt is sent with AltModifier,
    // F10 with no modifier.
    QTest::keyClick(next, Qt::Key(key), key == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
    DesktopSession::Settle();
    // Either key must leave the menu bar focused with one of its actions highlighted.
    QVERIFY(window->menuBar()->hasFocus());
    QVERIFY(window->menuBar()->activeAction() != nullptr);
    // Escape goes back where the user was; then again, and Return chooses the item in the light:
    // the first, "数の設定".
    if (key == Qt::Key_F10) {
      QTest::keyClick(window->menuBar(), Qt::Key_Escape);
      QVERIFY(next->hasFocus());
      QTest::keyClick(next, Qt::Key_F10);
      DesktopSession::Settle();
      QVERIFY(window->menuBar()->hasFocus());
    }
    QTest::keyClick(window->menuBar(), Qt::Key_Return);
    DesktopSession::Settle();
    // Return on the highlighted first item opens the normal settings dialog.
    QVERIFY(s().FormOf(settings_dialog::kNormalDialog) != nullptr);
  }

  void altAndAnAccessKeyChooseAnItem() {
    Apply();
    QWidget* next = s().Widget(main_window::kNormalWindow, main_window::kNext);
    next->setFocus(Qt::TabFocusReason);
    // Alt with the access key S opens the settings dialog straight from the Next button, with no
    // menu opened first.
    QTest::keyClick(next, Qt::Key_S, Qt::AltModifier);  // "数の設定(S)"
    QTest::qWait(150);
    DesktopSession::Settle();
    QVERIFY(s().FormOf(settings_dialog::kNormalDialog) != nullptr);
  }

  void shortcutsPressTheCommands() {
    Apply();
    FormWindow* window = s().Window(main_window::kNormalWindow);
    // Two presses of Ctrl+N count 2 problems; Ctrl+B then takes one back, to 1.
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);  // "次へ"
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    DesktopSession::Settle();
    QCOMPARE(s().app.State().ProblemCount, 2);
    QTest::keyClick(window, Qt::Key_B, Qt::ControlModifier);  // "戻る"
    DesktopSession::Settle();
    QCOMPARE(s().app.State().ProblemCount, 1);
    // No PDF service in this session: the menu item answers that it cannot save.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    DesktopSession::Settle();
    QVERIFY2(Status().startsWith(QStringLiteral("PDFに保存できませんでした")),
             qPrintable(Status()));
    // Next's tool tip shows Ctrl+N in the platform's own text for that key sequence.
    QCOMPARE(qobject_cast<QPushButton*>(s().Widget(main_window::kNormalWindow, main_window::kNext))
                 ->toolTip(),
             QKeySequence("Ctrl+N").toString(QKeySequence::NativeText));
  }

  void shortcutsOfDisabledCommandsDoNothing() {
    ActiveWindow(main_window::kNormalWindow);
    // Without Apply, Ctrl+N on the main window must leave the count at 0 and the problem text
    // empty.
    QTest::keyClick(s().Window(main_window::kNormalWindow), Qt::Key_N, Qt::ControlModifier);
    DesktopSession::Settle();
    QCOMPARE(s().app.State().ProblemCount, 0);
    QCOMPARE(s().app.State().ProblemText, std::u16string());
  }
};

TAVIMO_QT_SUITE(KeyboardTest);

}  // namespace tavimo

#include "keyboard_test.moc"

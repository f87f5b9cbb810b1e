/*
 * Checks how the Qt windows look and sit on the screen, against the twip placement their forms
 * hold and against the designed flags, colours and menus. Each test gets a fresh DesktopSession
 * from init, made with a wide screen size and switched to the column kind, with the column main
 * window's settings item clicked. cleanup destroys that session and settles, so no window carries
 * over to the next test. The tests find windows, widgets and actions through the session by form
 * and control names, then read Qt's own geometry, window flags, palettes, menu actions and status
 * bar from them. Twips are turned into pixels with each window's own logical DPI.
 */
#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QtMath>
#include <memory>

#include "desktop_session.h"
#include "suite_registry.h"

namespace tavimo {

namespace {

// Twips are 1/1440 inch, so 1440 twips at 96 dpi give 96 pixels and 15 twips give 1; the result is
// rounded to the nearest pixel.
int Pixels(int twips, int dotsPerInch) {
  return qRound(twips * dotsPerInch / 1440.0);
}

}  // namespace

// How the windows look and sit on the screen: what the controls' data cannot show by itself.
class WindowLookTest : public QObject {
  Q_OBJECT

  std::unique_ptr<DesktopSession> session_;
  DesktopSession& s() { return *session_; }

 private slots:
  void init() {
    // Wider than the main window, whatever the test platform's own screen: windows pushed off its
    // left edge would be moved back by some platforms.
    session_ = std::make_unique<DesktopSession>(1, TwipSize{28800, 16200});
    // Each test starts after the same two clicks: one to the column kind, then the settings item
    // of the column main window.
    s().Click(settings_dialog::kNormalDialog,
              settings_dialog::kSwitchKind);  // both kinds of window, column ones included
    s().Click(main_window::kColumnWindow, main_window::kSettingsItem);
  }
  void cleanup() {
    // The session is destroyed before settling, so its windows are gone before the next test's
    // init.
    session_.reset();
    DesktopSession::Settle();
  }

  void windowsSitWhereTheirFormsPlaceThem_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("nominal: dialog") << QtName(settings_dialog::kColumnDialog);
    QTest::newRow("nominal: main window") << QtName(main_window::kColumnWindow);
  }
  void windowsSitWhereTheirFormsPlaceThem() {
    QFETCH(QString, window);
    const FormWindow* shown = s().Window(window.toStdString());
    const Form* form = s().FormOf(window.toStdString());
    const TwipRect placement = form->Placement();
    // The placement is measured from the primary screen's top-left corner, so a screen that does
    // not start at (0,0) is allowed for.
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The frame's top-left, title bar included, must equal the form's left and top converted with
    // the window's horizontal and vertical DPI.
    QCOMPARE(shown->frameGeometry().topLeft(),
             origin + QPoint(Pixels(placement.left, shown->logicalDpiX()),
                             Pixels(placement.top, shown->logicalDpiY())));
    // A dialog keeps its size; a main window can be resized and maximised, its controls scaled.
    QCOMPARE(shown->minimumSize() == shown->maximumSize(),
             window == QtName(settings_dialog::kColumnDialog));
  }

  void mainWindowHasTheOuterHeightOfItsForm() {
    const FormWindow* shown = s().Window(main_window::kColumnWindow);
    // The whole frame height, title bar and borders included, must equal the form's placement
    // height; for example, 4500 twips at 96 dpi give 300 pixels.
    QCOMPARE(
        shown->frameGeometry().height(),
        Pixels(s().FormOf(main_window::kColumnWindow)->Placement().height, shown->logicalDpiY()));
    // and the client area still holds the designed one
    QVERIFY(
        shown->centralWidget()->height() >=
        Pixels(s().FormOf(main_window::kColumnWindow)->ClientSize().height, shown->logicalDpiY()));
  }

  // Each row gives a window, a window hint stored as an int, and whether that hint must be set.
  void titleBarButtons_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("present");
    QTest::newRow("nominal: dialog has no close box")
        << QtName(settings_dialog::kColumnDialog) << int(Qt::WindowCloseButtonHint) << false;
    QTest::newRow("nominal: dialog has no minimize button")
        << QtName(settings_dialog::kColumnDialog) << int(Qt::WindowMinimizeButtonHint) << false;
    QTest::newRow("nominal: dialog has no maximize button")
        << QtName(settings_dialog::kColumnDialog) << int(Qt::WindowMaximizeButtonHint) << false;
    QTest::newRow("nominal: dialog has no system menu")
        << QtName(settings_dialog::kColumnDialog) << int(Qt::WindowSystemMenuHint) << false;
    QTest::newRow("nominal: main window has a close box")
        << QtName(main_window::kColumnWindow) << int(Qt::WindowCloseButtonHint) << true;
    QTest::newRow("nominal: main window has a minimize button")
        << QtName(main_window::kColumnWindow) << int(Qt::WindowMinimizeButtonHint) << true;
    QTest::newRow("nominal: main window has a maximize button")
        << QtName(main_window::kColumnWindow) << int(Qt::WindowMaximizeButtonHint) << true;
  }
  void titleBarButtons() {
    QFETCH(QString, window);
    QFETCH(int, flag);
    QFETCH(bool, present);
    const Qt::WindowFlags flags = s().Window(window.toStdString())->windowFlags();
    // CustomizeWindowHint must be set on both windows, since without it the platform's default
    // title bar buttons apply and the single hints below decide nothing.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    // The int column is turned back into the hint being tested.
    QCOMPARE(flags.testFlag(Qt::WindowType(flag)), present);
  }

  void dialogsAreModeless() {
    // The column dialog is not modal, and the main window stays enabled beside it, so both take
    // input at once.
    QCOMPARE(s().Window(settings_dialog::kColumnDialog)->windowModality(), Qt::NonModal);
    QVERIFY(s().Window(main_window::kColumnWindow)->isEnabled());
  }

  void coloursOfTheDesign_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    // Expected colours as RGB: navy for the normal kind's headings, dark red for the column
    // kind's, pale yellow for 次へ and light grey for the other buttons.
    const QColor navy(0, 0, 128), darkRed(192, 0, 0), paleYellow(255, 255, 192),
        lightGrey(224, 224, 224);
    QTest::newRow("nominal: column title label")
        << QtName(main_window::kColumnWindow) << QtName(main_window::kProgramTitle)
        << int(QPalette::WindowText) << darkRed;
    QTest::newRow("nominal: （筆算）")
        << QtName(main_window::kColumnWindow) << QtName(main_window::kColumnLabel)
        << int(QPalette::WindowText) << darkRed;
    QTest::newRow("nominal: column dialog heading")
        << QtName(settings_dialog::kColumnDialog) << QtName(settings_dialog::kHeading)
        << int(QPalette::WindowText) << darkRed;
    QTest::newRow("nominal: 次へ")
        << QtName(main_window::kColumnWindow) << QtName(main_window::kNext) << int(QPalette::Button)
        << paleYellow;
    QTest::newRow("nominal: 戻る")
        << QtName(main_window::kColumnWindow) << QtName(main_window::kBack) << int(QPalette::Button)
        << lightGrey;
    QTest::newRow("nominal: クリア")
        << QtName(main_window::kColumnWindow) << QtName(main_window::kClear)
        << int(QPalette::Button) << lightGrey;
    QTest::newRow("nominal: 終了")
        << QtName(main_window::kColumnWindow) << QtName(main_window::kEnd) << int(QPalette::Button)
        << lightGrey;
    // The normal windows come back through the switch.
    QTest::newRow("nominal: normal title label")
        << QtName(main_window::kNormalWindow) << QtName(main_window::kProgramTitle)
        << int(QPalette::WindowText) << navy;
    QTest::newRow("nominal: normal dialog heading")
        << QtName(settings_dialog::kNormalDialog) << QtName(settings_dialog::kHeading)
        << int(QPalette::WindowText) << navy;
  }
  void coloursOfTheDesign() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    // init left the column kind shown, so rows about normal windows first switch back through the
    // column dialog.
    if (window == QtName(main_window::kNormalWindow) ||
        window == QtName(settings_dialog::kNormalDialog)) {
      s().Click(settings_dialog::kColumnDialog, settings_dialog::kSwitchKind);  // "普通問題へ"
    }
    const QWidget* widget = s().Widget(window.toStdString(), control.toStdString());
    QVERIFY(widget != nullptr);
    // Disabled, as before the first "完了", a graphical button still shows its colour.
    QCOMPARE(widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     QPalette::ColorRole(role)),
             colour);
  }

  // The menu bar's order is checked by object name, then three top captions by text, access key
  // marks included.
  void menuBarHoldsTheDesignedItems() {
    const QMenuBar* bar = s().Window(main_window::kColumnWindow)->menuBar();
    QStringList top;
    for (const QAction* action : bar->actions()) top << action->objectName();
    QCOMPARE(top, (QStringList{QtName(main_window::kSettingsItem), QtName(main_window::kFillSheet),
                               QtName(main_window::kClassSetItem), QtName(main_window::kDrillsItem),
                               QtName(main_window::kEndItem), QtName(main_window::kTransferMenu),
                               QtName(main_window::kSavePdf), QtName(main_window::kPreview),
                               QtName(main_window::kKeyMenu)}));
    // Indices follow the order checked above: 1 is kFillSheet, 2 kClassSetItem and 3 kDrillsItem.
    QCOMPARE(bar->actions().at(1)->text(), QStringLiteral("残りをまとめて作る(&F)"));
    QCOMPARE(bar->actions().at(2)->text(), QStringLiteral("まとめて作成(&M)…"));
    QCOMPARE(bar->actions().at(3)->text(), QStringLiteral("百ます計算・九九(&K)…"));
    // Index 5 is the transfer menu, whose action must carry a submenu of exactly its two items.
    const QMenu* transfer = bar->actions().at(5)->menu();
    QVERIFY(transfer != nullptr);
    QStringList items;
    for (const QAction* action : transfer->actions()) items << action->objectName();
    QCOMPARE(items, (QStringList{QtName(main_window::kTransferProblems),
                                 QtName(main_window::kTransferAnswers)}));
    QCOMPARE(transfer->actions().at(0)->text(), QStringLiteral("問題(&M)"));
    QCOMPARE(transfer->actions().at(1)->text(), QStringLiteral("解答(&K)"));
    // The dialog has no menu bar at all.
    QVERIFY(s().Window(settings_dialog::kColumnDialog)->menuWidget() == nullptr);
  }

  // The key's commands, then its two choices apart from them, each with a check mark.
  void keyMenuHoldsItsCommandsThenItsChoices() {
    const QMenuBar* bar = s().Window(main_window::kColumnWindow)->menuBar();
    // The key menu is the last top-level action of the bar.
    const QMenu* key = bar->actions().last()->menu();
    QVERIFY(key != nullptr);
    QCOMPARE(key->title(), QStringLiteral("筆算の解答(&H)"));
    QStringList items;
    // Separators are listed as "-", so their place between the commands and the choices is checked
    // too.
    for (const QAction* action : key->actions()) {
      items << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    QCOMPARE(items, (QStringList{QtName(main_window::kSaveKey), QtName(main_window::kPreviewKey),
                                 QStringLiteral("-"), QtName(main_window::kCarryMarks),
                                 QtName(main_window::kBorrowMarks)}));
    QCOMPARE(key->actions().at(0)->text(), QStringLiteral("筆算の解答をPDFに保存(&A)…"));
    QCOMPARE(key->actions().at(1)->text(), QStringLiteral("筆算の解答をプレビュー(&R)"));
    // The save command is not checkable, while the two choices at indices 3 and 4 are, and both
    // start checked.
    QVERIFY(!key->actions().at(0)->isCheckable());
    for (int choice : {3, 4}) {
      QVERIFY(key->actions().at(choice)->isCheckable());
      QVERIFY(key->actions().at(choice)->isChecked());
    }
    // The session's lookup of kCarryMarks must give the very action object shown in the menu.
    QVERIFY(s().Action(main_window::kColumnWindow, main_window::kCarryMarks) ==
            key->actions().at(3));
  }

  void statusLineIsAStatusBar() {
    // The status line label must sit directly inside a QStatusBar named after kStatusLine; the
    // dialog has no status bar.
    const auto* bar = s().Window(main_window::kColumnWindow)
                          ->findChild<QStatusBar*>(QtName(main_window::kStatusLine));
    QVERIFY(bar != nullptr);
    QCOMPARE(s().Window(main_window::kColumnWindow)->StatusLine()->parentWidget(), bar);
    QVERIFY(s().Window(settings_dialog::kColumnDialog)->findChild<QStatusBar*>() == nullptr);
  }

  void everyWindowShowsTheProgramsIcon() {
    for (std::string_view name : {settings_dialog::kColumnDialog, main_window::kColumnWindow}) {
      // The icon is rendered at 64 by 64 pixels so that fixed pixel positions can be probed.
      const QImage icon = s().Window(name)->windowIcon().pixmap(QSize(64, 64)).toImage();
      QVERIFY(!icon.isNull());
      // Drawn, not blank: the sheet is white, the bracket dark red.
      QCOMPARE(icon.pixelColor(16, 20), QColor(Qt::white));
      // At (35,25) the pixel must be strongly red, with red above 150 and green below 80.
      QVERIFY(icon.pixelColor(35, 25).red() > 150 && icon.pixelColor(35, 25).green() < 80);
    }
  }

  // The print button overlaps the sheet and comes later among its parent's children, so Qt stacks
  // it above the sheet.
  void printButtonsStandInFrontOfTheSheets() {
    const QWidget* print = s().Widget(main_window::kColumnWindow, main_window::kPrintProblems);
    const QWidget* sheet = s().Widget(main_window::kColumnWindow, main_window::kProblemSheet);
    QVERIFY(print->geometry().intersects(sheet->geometry()));
    const QObjectList siblings = print->parentWidget()->children();
    QVERIFY(siblings.indexOf(print) > siblings.indexOf(sheet));
  }
};

// Registers the class by name, so it can be run as a test of its own.
TAVIMO_QT_SUITE(WindowLookTest);

}  // namespace tavimo

#include "window_look_test.moc"

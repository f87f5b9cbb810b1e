#include <QAction>
#include <QGuiApplication>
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
    s().Click("KazuSet", "Command2");  // both kinds of window, column ones included
    s().Click("Tavimo2", "ItemKazu");
  }
  void cleanup() {
    session_.reset();
    DesktopSession::Settle();
  }

  void windowsSitWhereTheirFormsPlaceThem_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("nominal: dialog") << "KazuSet2";
    QTest::newRow("nominal: main window") << "Tavimo2";
  }
  void windowsSitWhereTheirFormsPlaceThem() {
    QFETCH(QString, window);
    const FormWindow* shown = s().Window(window.toStdString());
    const Form* form = s().FormOf(window.toStdString());
    const TwipRect placement = form->Placement();
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    QCOMPARE(shown->frameGeometry().topLeft(),
             origin + QPoint(Pixels(placement.left, shown->logicalDpiX()),
                             Pixels(placement.top, shown->logicalDpiY())));
    // Neither can be resized: their controls stand where the design put them.
    QCOMPARE(shown->minimumSize(), shown->maximumSize());
  }

  void mainWindowHasTheOuterHeightOfItsForm() {
    const FormWindow* shown = s().Window("Tavimo2");
    QCOMPARE(shown->frameGeometry().height(),
             Pixels(s().FormOf("Tavimo2")->Placement().height, shown->logicalDpiY()));
    // and the client area still holds the designed one
    QVERIFY(shown->centralWidget()->height() >=
            Pixels(s().FormOf("Tavimo2")->ClientSize().height, shown->logicalDpiY()));
  }

  void titleBarButtons_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("present");
    QTest::newRow("nominal: dialog has no close box")
        << "KazuSet2" << int(Qt::WindowCloseButtonHint) << false;
    QTest::newRow("nominal: dialog has no minimize button")
        << "KazuSet2" << int(Qt::WindowMinimizeButtonHint) << false;
    QTest::newRow("nominal: dialog has no maximize button")
        << "KazuSet2" << int(Qt::WindowMaximizeButtonHint) << false;
    QTest::newRow("nominal: dialog has no system menu")
        << "KazuSet2" << int(Qt::WindowSystemMenuHint) << false;
    QTest::newRow("nominal: main window has a close box")
        << "Tavimo2" << int(Qt::WindowCloseButtonHint) << true;
    QTest::newRow("nominal: main window has a minimize button")
        << "Tavimo2" << int(Qt::WindowMinimizeButtonHint) << true;
    QTest::newRow("nominal: main window has no maximize button")
        << "Tavimo2" << int(Qt::WindowMaximizeButtonHint) << false;
  }
  void titleBarButtons() {
    QFETCH(QString, window);
    QFETCH(int, flag);
    QFETCH(bool, present);
    const Qt::WindowFlags flags = s().Window(window.toStdString())->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QCOMPARE(flags.testFlag(Qt::WindowType(flag)), present);
  }

  void dialogsAreModeless() {
    QCOMPARE(s().Window("KazuSet2")->windowModality(), Qt::NonModal);
    QVERIFY(s().Window("Tavimo2")->isEnabled());
  }

  void coloursOfTheDesign_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    const QColor navy(0, 0, 128), darkRed(192, 0, 0), paleYellow(255, 255, 192),
        lightGrey(224, 224, 224);
    QTest::newRow("nominal: column title label")
        << "Tavimo2"
        << "Label7" << int(QPalette::WindowText) << darkRed;
    QTest::newRow("nominal: （筆算）") << "Tavimo2"
                                       << "Label1" << int(QPalette::WindowText) << darkRed;
    QTest::newRow("nominal: column dialog heading")
        << "KazuSet2"
        << "Label1" << int(QPalette::WindowText) << darkRed;
    QTest::newRow("nominal: 次へ") << "Tavimo2"
                                   << "Command12" << int(QPalette::Button) << paleYellow;
    QTest::newRow("nominal: 戻る") << "Tavimo2"
                                   << "Command11" << int(QPalette::Button) << lightGrey;
    QTest::newRow("nominal: クリア") << "Tavimo2"
                                     << "Command4" << int(QPalette::Button) << lightGrey;
    QTest::newRow("nominal: 終了") << "Tavimo2"
                                   << "Command3" << int(QPalette::Button) << lightGrey;
    // The normal windows come back through the switch.
    QTest::newRow("nominal: normal title label") << "Tavimo"
                                                 << "Label7" << int(QPalette::WindowText) << navy;
    QTest::newRow("nominal: normal dialog heading")
        << "KazuSet"
        << "Label1" << int(QPalette::WindowText) << navy;
  }
  void coloursOfTheDesign() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    if (window == QLatin1String("Tavimo") || window == QLatin1String("KazuSet")) {
      s().Click("KazuSet2", "Command2");  // "普通問題へ"
    }
    const QWidget* widget = s().Widget(window.toStdString(), control.toStdString());
    QVERIFY(widget != nullptr);
    // Disabled, as before the first "完了", a graphical button still shows its colour.
    QCOMPARE(widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     QPalette::ColorRole(role)),
             colour);
  }

  void menuBarHoldsTheDesignedItems() {
    const QMenuBar* bar = s().Window("Tavimo2")->menuBar();
    QStringList top;
    for (const QAction* action : bar->actions()) top << action->objectName();
    QCOMPARE(top, (QStringList{"ItemKazu", "ItemEnd", "ItemTen", "ItemPdf", "ItemPreview"}));
    const QMenu* transfer = bar->actions().at(2)->menu();
    QVERIFY(transfer != nullptr);
    QStringList items;
    for (const QAction* action : transfer->actions()) items << action->objectName();
    QCOMPARE(items, (QStringList{"ItemMon", "ItenKai"}));
    QCOMPARE(transfer->actions().at(0)->text(), QStringLiteral("問題"));
    QCOMPARE(transfer->actions().at(1)->text(), QStringLiteral("解答"));
    QVERIFY(s().Window("KazuSet2")->menuWidget() == nullptr);
  }

  void statusLineIsAStatusBar() {
    const auto* bar = s().Window("Tavimo2")->findChild<QStatusBar*>("StatusBar1");
    QVERIFY(bar != nullptr);
    QCOMPARE(s().Window("Tavimo2")->StatusLine()->parentWidget(), bar);
    QVERIFY(s().Window("KazuSet2")->findChild<QStatusBar*>() == nullptr);
  }

  void printButtonsStandInFrontOfTheSheets() {
    const QWidget* print = s().Widget("Tavimo2", "Command1");
    const QWidget* sheet = s().Widget("Tavimo2", "Text1");
    QVERIFY(print->geometry().intersects(sheet->geometry()));
    const QObjectList siblings = print->parentWidget()->children();
    QVERIFY(siblings.indexOf(print) > siblings.indexOf(sheet));
  }
};

TAVIMO_QT_SUITE(WindowLookTest);

}  // namespace tavimo

#include "window_look_test.moc"

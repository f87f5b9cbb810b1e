#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <cmath>
#include <memory>

#include "desktop_session.h"
#include "qt/font_faces.h"
#include "suite_registry.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/drill_form_controls.h"

namespace tavimo {

namespace {

QRect Available() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect OnScreen(const QWidget& widget) {
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Saves nothing, and says the file went deep into a teacher's folders.
class FarAwayPdf final : public PdfExport {
 public:
  ServiceResult Save(const PrintDocument&) override {
    return ServiceResult::SavedAs(
        u"/home/sensei/ドキュメント/令和6年度/第3学年/2組/算数/くり上がりのあるたし算/プリント",
        u"たし算　れんしゅう.pdf");
  }
};

}  // namespace

// The windows on the screen the test runs on (CTest runs this suite on a screen of 1366 × 768, and
// on 1920 × 1080 scaled by 150 % and by 200 %): every window, control and menu lies inside the
// available area, and a sheet scaled to fit still lines its columns up.
class ScreenFitTest : public QObject {
  Q_OBJECT

  std::unique_ptr<DesktopSession> session_;
  DesktopSession& s() { return *session_; }

  void SwitchToColumnSheets() {
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kSwitchKind);  // "筆算問題へ"
  }

  // A whole column sheet of divisions, as teachers make them most.
  void FullColumnSheet() {
    SwitchToColumnSheets();
    s().Click(settings_dialog::kColumnDialog, settings_dialog::kDivision);
    s().Click(settings_dialog::kColumnDialog, settings_dialog::kDone);
    for (int i = 0; i < 15; ++i) s().Click(main_window::kColumnWindow, main_window::kNext);
  }

  // Applies the settings shown and opens 「まとめて作成…」 of that kind of sheet.
  void OpenClassSetDialog(bool column) {
    if (column) SwitchToColumnSheets();
    s().Click(column ? settings_dialog::kColumnDialog : settings_dialog::kNormalDialog,
              settings_dialog::kDone);
    s().Click(column ? main_window::kColumnWindow : main_window::kNormalWindow,
              main_window::kClassSetItem);
  }

  FormWindow* ClassSetWindow(bool column) {
    return s().Window(column ? class_set_dialog::kColumnDialog : class_set_dialog::kNormalDialog);
  }

  QPlainTextEdit* Sheet(std::string_view window, std::string_view box) {
    return qobject_cast<QPlainTextEdit*>(s().Widget(window, box));
  }

  // Every window shown, every widget in it and every item of its menu bar lie inside the
  // available area and inside their window.
  void VerifyEverythingOnScreen() {
    const QRect available = Available();
    int windows = 0;
    for (Form* form : s().app.Windows()) {
      const FormWindow* window = s().Window(form->Name());
      if (window == nullptr || !window->isVisible()) continue;
      ++windows;
      const QString name = QString::fromStdString(form->Name());
      QVERIFY2(available.contains(window->frameGeometry()),
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                              .arg(name)
                              .arg(window->frameGeometry().x())
                              .arg(window->frameGeometry().y())
                              .arg(window->frameGeometry().width())
                              .arg(window->frameGeometry().height())
                              .arg(available.width())
                              .arg(available.height())));
      const QRect client = OnScreen(*window);
      for (const Control& control : form->Controls()) {
        const QWidget* widget = window->Widget(control.name);
        if (widget == nullptr) continue;
        QVERIFY2(client.contains(OnScreen(*widget)),
                 qPrintable(name + QLatin1Char('.') + QString::fromStdString(control.name)));
      }
      if (const QMenuBar* bar = qobject_cast<const QMenuBar*>(window->menuWidget())) {
        QVERIFY(client.contains(OnScreen(*bar)));
        for (QAction* item : bar->actions()) {
          const QRect place(bar->mapToGlobal(bar->actionGeometry(item).topLeft()),
                            bar->actionGeometry(item).size());
          QVERIFY2(!place.isEmpty() && OnScreen(*bar).contains(place),
                   qPrintable(name + QLatin1Char('.') + item->objectName()));
        }
      }
      if (form->Find(main_window::kStatusLine) != nullptr) {
        QVERIFY(client.contains(OnScreen(*window->statusBar())));
      }
    }
    QVERIFY(windows > 0);
  }

  // Each line of the column problem sheet, measured in the box's own (scaled) face, is a whole
  // number of cells long, and every character of such sheets takes one and the same cell.
  void VerifyColumnsLineUp() {
    QPlainTextEdit* box = Sheet(main_window::kColumnWindow, main_window::kProblemSheet);
    const QFont font = box->font();
    QVERIFY2(TakesOneCellEach(font, ColumnSheetCharacters()),
             qPrintable(QStringLiteral("%1 at %2 pt").arg(font.family()).arg(font.pointSizeF())));
    const QFontMetricsF metrics(font);
    const qreal cell = metrics.horizontalAdvance(QChar(0x3000));
    int lines = 0;
    for (QTextBlock line = box->document()->begin(); line.isValid(); line = line.next()) {
      const QString text = line.text();
      if (text.isEmpty() || text.contains(QLatin1Char(' '))) continue;  // the title line
      QCOMPARE(metrics.horizontalAdvance(text), cell * qreal(text.size()));
      ++lines;
    }
    QVERIFY(lines > 10);
  }

  // The last line of the box, where the newest problem is, shows.
  static void VerifyEndInView(QPlainTextEdit& box) {
    const QRect end = box.cursorRect();
    QVERIFY2(end.top() >= 0 && end.bottom() <= box.viewport()->height(),
             qPrintable(box.objectName()));
  }

 private slots:
  void initTestCase() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    qInfo("available area %dx%d at %.2f device pixels a pixel", Available().width(),
          Available().height(), screen->devicePixelRatio());
  }
  void init() { session_ = std::make_unique<DesktopSession>(7); }
  void cleanup() {
    session_.reset();
    DesktopSession::Settle();
  }

  void startUpLiesOnScreen() { VerifyEverythingOnScreen(); }

  void columnWindowsLieOnScreen() {
    SwitchToColumnSheets();
    VerifyEverythingOnScreen();
  }

  // The class-set dialogs, the column one with its row of answer choices the tallest: every
  // control in sight beside their main window.
  void classSetDialogsLieOnScreen_data() {
    QTest::addColumn<bool>("column");
    QTest::newRow("nominal: normal sheets") << false;
    QTest::newRow("nominal: column sheets") << true;
  }
  void classSetDialogsLieOnScreen() {
    QFETCH(bool, column);
    OpenClassSetDialog(column);
    const FormWindow* sets = ClassSetWindow(column);
    QVERIFY(sets != nullptr && sets->isVisible());
    qInfo("class-set dialog scaled by %.3f", sets->Scale());
    VerifyEverythingOnScreen();
  }

  // The drills' form, the widest of the dialogs, beside its main window.
  void drillFormLiesOnScreen() {
    s().Click(main_window::kNormalWindow, main_window::kDrillsItem);
    const FormWindow* drills = s().Window(drill_form::kForm);
    QVERIFY(drills != nullptr && drills->isVisible());
    qInfo("drills' form scaled by %.3f", drills->Scale());
    VerifyEverythingOnScreen();
  }

  // Option buttons and check boxes draw their indicators at the scale of their captions, inside
  // their own place and so inside their frames.
  void indicatorsScaleWithTheirCaptions_data() { classSetDialogsLieOnScreen_data(); }
  void indicatorsScaleWithTheirCaptions() {
    QFETCH(bool, column);
    OpenClassSetDialog(column);
    const FormWindow* sets = ClassSetWindow(column);
    int buttons = 0;
    for (auto* button : sets->findChildren<QAbstractButton*>()) {
      const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
      if (!option && qobject_cast<QCheckBox*>(button) == nullptr) continue;
      ++buttons;
      const int indicator = button->style()->pixelMetric(
          option ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr,
          button);
      const int designed = QApplication::style()->pixelMetric(
          option ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight);
      const QString what = button->objectName() + QStringLiteral(": indicator %1 in %2, scale %3")
                                                      .arg(indicator)
                                                      .arg(button->height())
                                                      .arg(sets->Scale());
      QVERIFY2(indicator <= button->height(), qPrintable(what));
      QVERIFY2(std::abs(indicator - designed * sets->Scale()) <= 1, qPrintable(what));
      QVERIFY2(button->parentWidget()->rect().contains(button->geometry()), qPrintable(what));
    }
    QVERIFY(buttons >= 9);
  }

  // A long message in the status line shows whole: the line grows, and the window stays on the
  // screen.
  void longMessagesShowWhole_data() {
    QTest::addColumn<bool>("classSet");
    QTest::newRow("nominal: the class-set dialog, where a set with repeats went") << true;
    QTest::newRow("nominal: the main window, where a PDF went") << false;
  }
  void longMessagesShowWhole() {
    QFETCH(bool, classSet);
    FarAwayPdf pdf;
    session_ = std::make_unique<DesktopSession>(7, std::nullopt, PlatformServices{.pdf = &pdf});
    std::string_view window = main_window::kNormalWindow;
    if (classSet) {
      // The settings at first hold fewer problems than 1000 sheets need: they repeat.
      OpenClassSetDialog(false);
      window = class_set_dialog::kNormalDialog;
      s().Retype(window, class_set_dialog::kSheetCount, QStringLiteral("1000"));
      s().Click(window, class_set_dialog::kAllowRepeats);
    } else {
      s().Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    }
    const QLabel* status = s().Window(window)->StatusLine();
    const int designed = status->height();
    s().Click(window, classSet ? class_set_dialog::kSavePdf : main_window::kSavePdf);
    QVERIFY2(status->text().size() > 70, qPrintable(status->text()));
    const bool whole = status->wordWrap()
                           ? status->heightForWidth(status->width()) <= status->height()
                           : status->fontMetrics().horizontalAdvance(status->text()) <=
                                 status->contentsRect().width();
    qInfo("status line %dx%d (wraps: %d) for a message of %d characters", status->width(),
          status->height(), int(status->wordWrap()), int(status->text().size()));
    QVERIFY2(whole, qPrintable(QStringLiteral("%1 needs %2 in %3x%4")
                                   .arg(status->text())
                                   .arg(status->heightForWidth(status->width()))
                                   .arg(status->width())
                                   .arg(status->height())));
    VerifyEverythingOnScreen();
    // The next action clears the message, and the line is as designed again.
    s().Click(window, classSet ? class_set_dialog::kAllowRepeats : main_window::kNext);
    QCOMPARE(status->text(), QString());
    QCOMPARE(status->height(), designed);
    VerifyEverythingOnScreen();
  }

  void fullColumnSheetLinesUpAtItsScale() {
    FullColumnSheet();
    VerifyEverythingOnScreen();
    const FormWindow* window = s().Window(main_window::kColumnWindow);
    qInfo("column window scaled by %.3f", window->Scale());
    // Sheets, positions and fonts scale together.
    const QFont font = Sheet(main_window::kColumnWindow, main_window::kProblemSheet)->font();
    QCOMPARE(font.pointSizeF(),
             s().FormOf(main_window::kColumnWindow)->At(main_window::kProblemSheet).font.points *
                 window->Scale());
    VerifyColumnsLineUp();
  }

  void shrunkByTheUserItStillLinesUp() {
    FullColumnSheet();
    FormWindow* window = s().Window(main_window::kColumnWindow);
    window->resize(window->minimumSize());
    DesktopSession::Settle();
    QVERIFY2(window->Scale() < 0.7, qPrintable(QString::number(window->Scale())));
    VerifyColumnsLineUp();
    VerifyEverythingOnScreen();
  }

  void newestProblemIsInViewAfterEveryCommand() {
    FullColumnSheet();
    QPlainTextEdit* problems = Sheet(main_window::kColumnWindow, main_window::kProblemSheet);
    QPlainTextEdit* answers = Sheet(main_window::kColumnWindow, main_window::kAnswerSheet);
    VerifyEndInView(*problems);
    VerifyEndInView(*answers);
    s().Click(main_window::kColumnWindow, main_window::kBack);
    VerifyEndInView(*problems);
    VerifyEndInView(*answers);
    s().Click(main_window::kColumnWindow, main_window::kClear);
    VerifyEndInView(*problems);
    QCOMPARE(problems->verticalScrollBar()->value(), 0);
  }

  void maximisedTheWholeSheetShows_data() {
    QTest::addColumn<int>("sheet");
    QTest::newRow("nominal: column divisions") << 0;
    QTest::newRow("nominal: normal, 15 problems") << 15;
    QTest::newRow("nominal: normal, 12 problems in the larger face") << 12;
  }
  void maximisedTheWholeSheetShows() {
    QFETCH(int, sheet);
    std::string_view name = main_window::kColumnWindow;
    if (sheet == 0) {
      FullColumnSheet();
    } else {
      name = main_window::kNormalWindow;
      if (sheet == 12) s().Click(settings_dialog::kNormalDialog, settings_dialog::kTwelveProblems);
      s().Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
      for (int i = 0; i < sheet; ++i) s().Click(name, main_window::kNext);
    }
    FormWindow* window = s().Window(name);
    window->showMaximized();
    DesktopSession::Settle();
    QVERIFY(window->isMaximized());
    VerifyEverythingOnScreen();
    if (sheet == 0) VerifyColumnsLineUp();
    if (Available().height() < 1000) QSKIP("a screen of fewer than 1000 lines shows a part only");
    for (std::string_view box : {main_window::kProblemSheet, main_window::kAnswerSheet}) {
      QCOMPARE(Sheet(name, box)->verticalScrollBar()->maximum(), 0);
    }
  }
};

TAVIMO_QT_SUITE(ScreenFitTest);

}  // namespace tavimo

#include "screen_fit_test.moc"

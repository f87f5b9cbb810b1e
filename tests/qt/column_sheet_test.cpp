/*
 * Drives column sheets on real widgets through a DesktopSession made fresh in init and torn down
 * in cleanup. Each test first switches from the normal settings dialog, which closes the normal
 * windows and opens the column ones. The whole-sheet test adds three divisions, then, after a
 * settings change that raises the undo floor, three multiplications. After each step it checks
 * that the windows mirror the app state and that every problem line is a whole number of cells
 * wide in the box's font.
 */
#include <QApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "desktop_session.h"
#include "qt/font_faces.h"
#include "suite_registry.h"
#include "window_mirror.h"

namespace tavimo {

// A column sheet made on the real widgets: the switch from normal sheets, a row of divisions and
// a row of multiplications, and "戻る" down to the rows of the earlier operation.
class ColumnSheetTest : public QObject {
  Q_OBJECT

  std::unique_ptr<DesktopSession> session_;
  // Valid only between init and cleanup.
  DesktopSession& s() { return *session_; }

  QPlainTextEdit* ProblemBox() {
    return qobject_cast<QPlainTextEdit*>(
        s().Widget(main_window::kColumnWindow, main_window::kProblemSheet));
  }

  // Each click adds one problem; wholeSheet presses once per loop pass so it can check the count
  // after each.
  void PressNext(int times) {
    for (int i = 0; i < times; ++i) s().Click(main_window::kColumnWindow, main_window::kNext);
  }

  void SwitchToColumnSheets() {
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kSwitchKind);  // "筆算問題へ"
    QVERIFY(s().Window(settings_dialog::kColumnDialog) != nullptr);
  }

  // Every line of the problem box, measured in the box's own face, is a whole number of cells
  // long, so the rows line up.
  void VerifyRowsLineUp() {
    QPlainTextEdit* box = ProblemBox();
    const QFontMetricsF metrics(box->font());
    // U+3000 is the ideographic space, taken as one cell's width.
    const qreal cell = metrics.horizontalAdvance(QChar(0x3000));
    for (QTextBlock line = box->document()->begin(); line.isValid(); line = line.next()) {
      const QString text = line.text();
      if (text.contains(QLatin1Char(' '))) continue;  // the title line ends in an ASCII space
      // The match must be exact: with a cell of 10.0, an 8-character line must measure 80.0.
      QCOMPARE(metrics.horizontalAdvance(text), cell * qreal(text.size()));
    }
  }

 private slots:
  void init() { session_ = std::make_unique<DesktopSession>(3); }
  void cleanup() {
    // The session is destroyed before Settle so its closed windows are processed before the next
    // test builds a new one.
    session_.reset();
    DesktopSession::Settle();
  }

  void switchOpensTheColumnPairInFront() {
    SwitchToColumnSheets();
    DesktopSession::Settle();
    QVERIFY(s().Window(settings_dialog::kNormalDialog) == nullptr);
    QVERIFY(s().Window(main_window::kNormalWindow) == nullptr);
    QVERIFY(s().Window(main_window::kColumnWindow)->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(s().Window(settings_dialog::kColumnDialog)));
    // In the column settings dialog the random add-subtract and twelve-problem choices are
    // disabled, and the column window's Next starts disabled.
    QVERIFY(!s().Widget(settings_dialog::kColumnDialog, settings_dialog::kRandomAddSubtract)
                 ->isEnabled());
    QVERIFY(
        !s().Widget(settings_dialog::kColumnDialog, settings_dialog::kTwelveProblems)->isEnabled());
    QVERIFY(!s().Widget(main_window::kColumnWindow, main_window::kNext)->isEnabled());
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void problemSheetIsShownInAFaceThatLinesUp() {
    SwitchToColumnSheets();
    const QFont font = ProblemBox()->font();
    // The box's family must be the one ChooseFace picks from the fixed-pitch faces for the column
    // sheet's characters, and that font must give each of those characters one cell.
    QCOMPARE(font.family(), ChooseFace(FixedPitchGothicFaces(), font, ColumnSheetCharacters()));
    QVERIFY(TakesOneCellEach(font, ColumnSheetCharacters()));
  }

  void wholeSheet() {
    SwitchToColumnSheets();
    s().Click(settings_dialog::kColumnDialog, settings_dialog::kDivision);       // "割り算"
    s().Click(settings_dialog::kColumnDialog, settings_dialog::kDigitPairs[4]);  // "3桁－2桁"
    s().Click(settings_dialog::kColumnDialog, settings_dialog::kDone);
    QVERIFY(s().Window(settings_dialog::kColumnDialog) == nullptr);
    // After Done the problem box is set to 10 points.
    QCOMPARE(ProblemBox()->font().pointSizeF(), 10.0);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    for (int count = 1; count <= 3; ++count) {
      PressNext(1);
      QCOMPARE(s().app.State().ProblemCount, count);
      TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    }
    QVERIFY(ProblemBox()->toPlainText().contains(QStringLiteral("┌")));
    VerifyRowsLineUp();

    // A row of multiplications under the divisions; "戻る" stops at the division row.
    s().Click(main_window::kColumnWindow, main_window::kSettingsItem);
    QVERIFY(QTest::qWaitForWindowActive(s().Window(settings_dialog::kColumnDialog)));
    QVERIFY(s().Widget(settings_dialog::kColumnDialog, settings_dialog::kDivision)
                ->property("checked")
                .toBool());
    s().Click(settings_dialog::kColumnDialog, settings_dialog::kMultiplication);  // "掛け算"
    s().Click(settings_dialog::kColumnDialog, settings_dialog::kDone);
    // The three divisions become the undo floor, so Back cannot remove them.
    QCOMPARE(s().app.State().UndoFloor, 3);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    for (int count = 4; count <= 6; ++count) {
      PressNext(1);
      QCOMPARE(s().app.State().ProblemCount, count);
      TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    }
    QVERIFY(ProblemBox()->toPlainText().contains(QStringLiteral("×")));
    VerifyRowsLineUp();

    // From 6, Back goes to 5, 4 and 3, and a further Back stays at 3, so the multiplications are
    // undone and the divisions below the floor are kept.
    for (const int count : {5, 4, 3, 3}) {
      s().Click(main_window::kColumnWindow, main_window::kBack);  // "戻る"
      QCOMPARE(s().app.State().ProblemCount, count);
      TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    }
    QVERIFY(!ProblemBox()->toPlainText().contains(QStringLiteral("×")));
    // The third division is still on the sheet after the multiplications are gone.
    QVERIFY(ProblemBox()->toPlainText().contains(QStringLiteral("（３）")));
    VerifyRowsLineUp();
  }

  // Switching back closes both column windows and makes the normal settings dialog active.
  void switchBackDiscardsTheColumnPair() {
    SwitchToColumnSheets();
    s().Click(settings_dialog::kColumnDialog, settings_dialog::kSwitchKind);  // "普通問題へ"
    DesktopSession::Settle();
    QVERIFY(s().Window(settings_dialog::kColumnDialog) == nullptr);
    QVERIFY(s().Window(main_window::kColumnWindow) == nullptr);
    QVERIFY(QTest::qWaitForWindowActive(s().Window(settings_dialog::kNormalDialog)));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }
};

TAVIMO_QT_SUITE(ColumnSheetTest);

}  // namespace tavimo

#include "column_sheet_test.moc"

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
  DesktopSession& s() { return *session_; }

  QPlainTextEdit* ProblemBox() {
    return qobject_cast<QPlainTextEdit*>(s().Widget("Tavimo2", "Text1"));
  }

  void PressNext(int times) {
    for (int i = 0; i < times; ++i) s().Click("Tavimo2", "Command12");
  }

  void SwitchToColumnSheets() {
    s().Click("KazuSet", "Command2");  // "筆算問題へ"
    QVERIFY(s().Window("KazuSet2") != nullptr);
  }

  // Every line of the problem box, measured in the box's own face, is a whole number of cells
  // long, so the rows line up.
  void VerifyRowsLineUp() {
    QPlainTextEdit* box = ProblemBox();
    const QFontMetricsF metrics(box->font());
    const qreal cell = metrics.horizontalAdvance(QChar(0x3000));
    for (QTextBlock line = box->document()->begin(); line.isValid(); line = line.next()) {
      const QString text = line.text();
      if (text.contains(QLatin1Char(' '))) continue;  // the title line ends in an ASCII space
      QCOMPARE(metrics.horizontalAdvance(text), cell * qreal(text.size()));
    }
  }

 private slots:
  void init() { session_ = std::make_unique<DesktopSession>(3); }
  void cleanup() {
    session_.reset();
    DesktopSession::Settle();
  }

  void switchOpensTheColumnPairInFront() {
    SwitchToColumnSheets();
    DesktopSession::Settle();
    QVERIFY(s().Window("KazuSet") == nullptr);
    QVERIFY(s().Window("Tavimo") == nullptr);
    QVERIFY(s().Window("Tavimo2")->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(s().Window("KazuSet2")));
    QVERIFY(!s().Widget("KazuSet2", "Option5")->isEnabled());
    QVERIFY(!s().Widget("KazuSet2", "Option9")->isEnabled());
    QVERIFY(!s().Widget("Tavimo2", "Command12")->isEnabled());
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void problemSheetIsShownInAFaceThatLinesUp() {
    SwitchToColumnSheets();
    const QFont font = ProblemBox()->font();
    QCOMPARE(font.family(), ChooseFace(FixedPitchGothicFaces(), font, ColumnSheetCharacters()));
    QVERIFY(TakesOneCellEach(font, ColumnSheetCharacters()));
  }

  void wholeSheet() {
    SwitchToColumnSheets();
    s().Click("KazuSet2", "Option7");   // "割り算"
    s().Click("KazuSet2", "Option15");  // "3桁－2桁"
    s().Click("KazuSet2", "Command1");
    QVERIFY(s().Window("KazuSet2") == nullptr);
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
    s().Click("Tavimo2", "ItemKazu");
    QVERIFY(QTest::qWaitForWindowActive(s().Window("KazuSet2")));
    QVERIFY(s().Widget("KazuSet2", "Option7")->property("checked").toBool());
    s().Click("KazuSet2", "Option6");  // "掛け算"
    s().Click("KazuSet2", "Command1");
    QCOMPARE(s().app.State().UndoFloor, 3);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    for (int count = 4; count <= 6; ++count) {
      PressNext(1);
      QCOMPARE(s().app.State().ProblemCount, count);
      TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    }
    QVERIFY(ProblemBox()->toPlainText().contains(QStringLiteral("×")));
    VerifyRowsLineUp();

    for (const int count : {5, 4, 3, 3}) {
      s().Click("Tavimo2", "Command11");  // "戻る"
      QCOMPARE(s().app.State().ProblemCount, count);
      TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    }
    QVERIFY(!ProblemBox()->toPlainText().contains(QStringLiteral("×")));
    QVERIFY(ProblemBox()->toPlainText().contains(QStringLiteral("（３）")));
    VerifyRowsLineUp();
  }

  void switchBackDiscardsTheColumnPair() {
    SwitchToColumnSheets();
    s().Click("KazuSet2", "Command2");  // "普通問題へ"
    DesktopSession::Settle();
    QVERIFY(s().Window("KazuSet2") == nullptr);
    QVERIFY(s().Window("Tavimo2") == nullptr);
    QVERIFY(QTest::qWaitForWindowActive(s().Window("KazuSet")));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }
};

TAVIMO_QT_SUITE(ColumnSheetTest);

}  // namespace tavimo

#include "column_sheet_test.moc"

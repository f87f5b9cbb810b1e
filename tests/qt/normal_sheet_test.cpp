#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "desktop_session.h"
#include "suite_registry.h"
#include "ui/main_window_form.h"
#include "window_mirror.h"

namespace tavimo {

namespace {

const char* const kSixButtons[] = {"Command12", "Command11", "Command2",
                                   "Command1",  "Command3",  "Command4"};

QString LineText(const DesktopSession& session, std::string_view window, std::string_view box) {
  const auto* line = qobject_cast<QLineEdit*>(session.Widget(window, box));
  return line != nullptr ? line->text() : QStringLiteral("<no line edit>");
}

bool Selected(const DesktopSession& session, std::string_view window, std::string_view option) {
  const auto* radio = qobject_cast<QRadioButton*>(session.Widget(window, option));
  return radio != nullptr && radio->isChecked();
}

}  // namespace

// A normal sheet made with the mouse and keyboard on the real widgets; after every step each
// widget must show what its form holds.
class NormalSheetTest : public QObject {
  Q_OBJECT

  std::unique_ptr<DesktopSession> session_;
  DesktopSession& s() { return *session_; }

  void PressNext(int times) {
    for (int i = 0; i < times; ++i) s().Click("Tavimo", "Command12");
  }

 private slots:
  void init() { session_ = std::make_unique<DesktopSession>(7); }
  void cleanup() {
    session_.reset();
    DesktopSession::Settle();
  }

  void startsWithTheDialogInFrontOfItsMainWindow() {
    QVERIFY(QTest::qWaitForWindowActive(s().Window("KazuSet")));
    QCOMPARE(QApplication::activeWindow(), s().Window("KazuSet"));
    QVERIFY(s().Window("Tavimo")->isVisible());
    for (const char* button : kSixButtons) {
      QVERIFY2(!s().Widget("Tavimo", button)->isEnabled(), button);
    }
    QCOMPARE(LineText(s(), "KazuSet", "Text1"), QStringLiteral("1"));
    QCOMPARE(LineText(s(), "KazuSet", "Text2"), QStringLiteral("9"));
    QCOMPARE(LineText(s(), "KazuSet", "Text3"), QStringLiteral("宿　題"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void wholeSheet() {
    s().Click("KazuSet", "Option13");  // "2桁－2桁"
    QVERIFY(Selected(s(), "KazuSet", "Option13"));
    QVERIFY(!Selected(s(), "KazuSet", "Option8"));
    s().Click("KazuSet", "Option2");  // "無し"
    s().Retype("KazuSet", "Text3", QStringLiteral("さんすう ドリル"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);

    s().Click("KazuSet", "Command1");  // "完了"
    QVERIFY(s().Window("KazuSet") == nullptr);
    for (const char* button : kSixButtons) {
      QVERIFY2(s().Widget("Tavimo", button)->isEnabled(), button);
    }
    QVERIFY(s().app.State().ProblemText.find(u"さんすう　ドリル") != std::u16string::npos);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);

    for (int count = 1; count <= 15; ++count) {
      PressNext(1);
      QCOMPARE(s().app.State().ProblemCount, count);
      TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    }
    const auto* problems = qobject_cast<QPlainTextEdit*>(s().Widget("Tavimo", "Text1"));
    QVERIFY(problems != nullptr);
    const QString full = problems->toPlainText();
    QVERIFY(full.contains(QStringLiteral("（１５）")));
    PressNext(1);  // the sheet is full
    QCOMPARE(s().app.State().ProblemCount, 15);
    QCOMPARE(problems->toPlainText(), full);

    s().Click("Tavimo", "Command11");  // "戻る"
    QCOMPARE(s().app.State().ProblemCount, 14);
    QVERIFY(!problems->toPlainText().contains(QStringLiteral("（１５）")));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);

    s().Click("Tavimo", "Command4");  // "クリア"
    QCOMPARE(s().app.State().ProblemCount, 0);
    QVERIFY(!problems->toPlainText().contains(QStringLiteral("（１）")));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);

    // Fourteen problems, then "12問（文字19P）": the last two leave both sheets.
    PressNext(14);
    s().Click("Tavimo", "ItemKazu");  // "数の設定"
    QVERIFY(s().Window("KazuSet") != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(s().Window("KazuSet")));
    QVERIFY(Selected(s(), "KazuSet", "Option13"));
    QCOMPARE(LineText(s(), "KazuSet", "Text3"), QStringLiteral("さんすう　ドリル"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    s().Click("KazuSet", "Option9");
    s().Click("KazuSet", "Command1");
    QCOMPARE(s().app.State().ProblemCount, 12);
    QVERIFY(!problems->toPlainText().contains(QStringLiteral("（１３）")));
    QCOMPARE(problems->font().pointSizeF(), 10.5);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void settingsMenuBringsTheOpenDialogForward() {
    s().Retype("KazuSet", "Text1", QStringLiteral("42"));
    FormWindow* main = s().Window("Tavimo");
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    s().Click("Tavimo", "ItemKazu");
    QVERIFY(QTest::qWaitForWindowActive(s().Window("KazuSet")));
    // Brought forward, not loaded again: the typing is still there.
    QCOMPARE(LineText(s(), "KazuSet", "Text1"), QStringLiteral("42"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void leavingABoxRunsItsRule() {
    QVERIFY(QTest::qWaitForWindowActive(s().Window("KazuSet")));
    s().Click("KazuSet", "Option20");  // "有り（1カ所以上）"
    s().Click("KazuSet", "Text2");
    QVERIFY(s().Widget("KazuSet", "Text2")->hasFocus());
    s().Retype("KazuSet", "Text2", QStringLiteral("3"));
    QCOMPARE(LineText(s(), "KazuSet", "Text2"), QStringLiteral("3"));
    s().Click("KazuSet", "Text1");  // the maximum box loses the focus
    QCOMPARE(LineText(s(), "KazuSet", "Text2"), QStringLiteral("5"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);

    s().Retype("KazuSet", "Text1", QStringLiteral("-3"));
    s().TabInto("KazuSet", "Text3");
    QCOMPARE(LineText(s(), "KazuSet", "Text1"), QStringLiteral("0"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void goingToAnotherWindowIsNotLeavingTheBox() {
    FormWindow* dialog = s().Window("KazuSet");
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    s().Click("KazuSet", "Option20");
    s().Click("KazuSet", "Text2");
    s().Retype("KazuSet", "Text2", QStringLiteral("3"));
    s().Window("Tavimo")->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s().Window("Tavimo")));
    DesktopSession::Settle();
    QCOMPARE(LineText(s(), "KazuSet", "Text2"), QStringLiteral("3"));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(s().Widget("KazuSet", "Text2")->hasFocus());
    s().Click("KazuSet", "Command1");  // now it is left, before "完了" reads it
    QCOMPARE(s().app.State().RangeSpan, 5);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void theFormAloneSelectsOptions() {
    s().Click("KazuSet", "Option3");  // already selected: Qt alone would deselect it
    QVERIFY(Selected(s(), "KazuSet", "Option3"));
    s().Click("KazuSet", "Option2");
    s().Click("KazuSet", "Option6");  // "掛け算": "混ぜる", and the carry frame greyed
    QVERIFY(Selected(s(), "KazuSet", "Option1"));
    QVERIFY(!s().Widget("KazuSet", "Option2")->isEnabled());
    s().Click("KazuSet", "Option2");  // inside the greyed frame: nothing happens
    QVERIFY(Selected(s(), "KazuSet", "Option1"));
    QVERIFY(!Selected(s(), "KazuSet", "Option2"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void clicksOnTheRangeSelectIt_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("selectsRange");
    QTest::newRow("nominal: 最小の数") << "Label5" << true;
    QTest::newRow("nominal: ～") << "Label6" << true;
    QTest::newRow("nominal: 最大の数") << "Label2" << true;
    QTest::newRow("nominal: minimum box") << "Text1" << true;
    QTest::newRow("nominal: maximum box") << "Text2" << true;
    QTest::newRow("robustness: （0～9999） does nothing") << "Label3" << false;
    QTest::newRow("robustness: the title box does nothing") << "Text3" << false;
  }
  void clicksOnTheRangeSelectIt() {
    QFETCH(QString, control);
    QFETCH(bool, selectsRange);
    s().Click("KazuSet", "Option16");
    s().Click("KazuSet", control.toStdString());
    QCOMPARE(Selected(s(), "KazuSet", "Option8"), selectsRange);
    QCOMPARE(Selected(s(), "KazuSet", "Option16"), !selectsRange);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void typingIntoASheetKeepsItsLineEnds() {
    s().Click("KazuSet", "Command1");
    PressNext(2);
    auto* problems = qobject_cast<QPlainTextEdit*>(s().Widget("Tavimo", "Text1"));
    const std::u16string before = s().FormOf("Tavimo")->At("Text1").text;
    QVERIFY(before.find(u"\r\n") != std::u16string::npos);
    QTest::keyClick(problems, Qt::Key_End, Qt::ControlModifier);
    // Each key refreshes the windows; a refresh that set the text again would move the cursor to
    // the start before the second key.
    QTest::keyClicks(problems, "xy");
    QCOMPARE(s().FormOf("Tavimo")->At("Text1").text, before + u"xy");
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    const int typingAt = problems->textCursor().position();
    s().Click("Tavimo", "ItemKazu");
    QCOMPARE(problems->textCursor().position(), typingAt);
    PressNext(1);  // the sheet is rebuilt from the state: the typing is gone
    QVERIFY(!problems->toPlainText().contains(QLatin1Char('x')));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void statusLineTellsWhyNothingHappened() {
    s().Retype("KazuSet", "Text1", QStringLiteral("50"));
    s().Retype("KazuSet", "Text2", QStringLiteral("20"));
    s().Click("KazuSet", "Command1");  // no operation applied: maximum below minimum
    PressNext(1);
    QVERIFY(!s().Window("Tavimo")->StatusLine()->text().isEmpty());
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void endsFromTheButtonTheMenuOrTheCloseBox_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("nominal: 終了 button") << "Command3";
    QTest::newRow("nominal: 終了 menu") << "ItemEnd";
    QTest::newRow("nominal: close box of the main window") << "close";
  }
  void endsFromTheButtonTheMenuOrTheCloseBox() {
    QFETCH(QString, way);
    s().Click("KazuSet", "Command1");
    if (way == QLatin1String("close")) {
      s().Window("Tavimo")->close();
    } else {
      s().Click("Tavimo", way.toStdString());
    }
    DesktopSession::Settle();
    QVERIFY(s().app.HasEnded());
    QCOMPARE(s().endings, 1);
    QVERIFY(s().Window("Tavimo") == nullptr);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void dialogIgnoresCloseRequests() {
    s().Window("KazuSet")->close();
    DesktopSession::Settle();
    QVERIFY(s().Window("KazuSet") != nullptr);
    QVERIFY(s().Window("KazuSet")->isVisible());
    QCOMPARE(s().endings, 0);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }
};

TAVIMO_QT_SUITE(NormalSheetTest);

}  // namespace tavimo

#include "normal_sheet_test.moc"

/*
 * Drives the normal sheet through a DesktopSession made fresh in init and dropped in cleanup.
 * Clicks, typing and focus moves go to the real widgets of the normal settings dialog and the
 * normal main window. The tests read back what changed through LineText and Selected, the app's
 * State and the session's forms, and most steps end with TAVIMO_VERIFY_MIRRORED over the session's
 * windows and app. PressNext repeats the Next click, and kSixButtons lists the commands that stay
 * disabled until Done is pressed in the dialog.
 */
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

// Disabled while the dialog is first up and enabled after Done; the first two tests check them one
// by one, naming any that fails.
constexpr std::string_view kSixButtons[] = {main_window::kNext,         main_window::kBack,
                                            main_window::kPrintAnswers, main_window::kPrintProblems,
                                            main_window::kEnd,          main_window::kClear};

// A box that is missing or is not a QLineEdit yields a marker text, so a QCOMPARE reports it
// instead of dereferencing null.
QString LineText(const DesktopSession& session, std::string_view window, std::string_view box) {
  const auto* line = qobject_cast<QLineEdit*>(session.Widget(window, box));
  return line != nullptr ? line->text() : QStringLiteral("<no line edit>");
}

// False for a missing widget or one that is not a radio button, so a wrong name reads as not
// selected.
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

  // Zero or a negative count clicks nothing.
  void PressNext(int times) {
    for (int i = 0; i < times; ++i) s().Click(main_window::kNormalWindow, main_window::kNext);
  }

 private slots:
  void init() { session_ = std::make_unique<DesktopSession>(7); }
  // Dropping the session before Settle lets its windows' teardown finish before the next init.
  void cleanup() {
    session_.reset();
    DesktopSession::Settle();
  }

  // Right after start, the dialog is active in front of a visible main window whose six buttons
  // are all disabled; the defaults are 1 to 9, and the title holds a full-width space.
  void startsWithTheDialogInFrontOfItsMainWindow() {
    QVERIFY(QTest::qWaitForWindowActive(s().Window(settings_dialog::kNormalDialog)));
    QCOMPARE(QApplication::activeWindow(), s().Window(settings_dialog::kNormalDialog));
    QVERIFY(s().Window(main_window::kNormalWindow)->isVisible());
    for (std::string_view button : kSixButtons) {
      QVERIFY2(!s().Widget(main_window::kNormalWindow, button)->isEnabled(), button.data());
    }
    QCOMPARE(LineText(s(), settings_dialog::kNormalDialog, settings_dialog::kMinimum),
             QStringLiteral("1"));
    QCOMPARE(LineText(s(), settings_dialog::kNormalDialog, settings_dialog::kMaximum),
             QStringLiteral("9"));
    QCOMPARE(LineText(s(), settings_dialog::kNormalDialog, settings_dialog::kTitle),
             QStringLiteral("宿　題"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void wholeSheet() {
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kDigitPairs[2]);  // "2桁－2桁"
    // Picking 2桁－2桁 must leave the free range option unselected.
    QVERIFY(Selected(s(), settings_dialog::kNormalDialog, settings_dialog::kDigitPairs[2]));
    QVERIFY(!Selected(s(), settings_dialog::kNormalDialog, settings_dialog::kFreeRange));
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kCarryNone);  // "無し"
    s().Retype(settings_dialog::kNormalDialog, settings_dialog::kTitle,
               QStringLiteral("さんすう ドリル"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);

    s().Click(settings_dialog::kNormalDialog, settings_dialog::kDone);  // "完了"
    QVERIFY(s().Window(settings_dialog::kNormalDialog) == nullptr);
    for (std::string_view button : kSixButtons) {
      QVERIFY2(s().Widget(main_window::kNormalWindow, button)->isEnabled(), button.data());
    }
    QVERIFY(s().app.State().ProblemText.find(u"さんすう　ドリル") != std::u16string::npos);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);

    // Each Next adds exactly one problem, counting 1 to 15, and the windows are mirrored after
    // every press.
    for (int count = 1; count <= 15; ++count) {
      PressNext(1);
      QCOMPARE(s().app.State().ProblemCount, count);
      TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    }
    const auto* problems = qobject_cast<QPlainTextEdit*>(
        s().Widget(main_window::kNormalWindow, main_window::kProblemSheet));
    QVERIFY(problems != nullptr);
    const QString full = problems->toPlainText();
    QVERIFY(full.contains(QStringLiteral("（１５）")));
    PressNext(1);  // the sheet is full
    // A sixteenth press changes neither the count nor a single character of the sheet.
    QCOMPARE(s().app.State().ProblemCount, 15);
    QCOMPARE(problems->toPlainText(), full);

    s().Click(main_window::kNormalWindow, main_window::kBack);  // "戻る"
    // Back removes the last problem, 15 to 14, and its number （１５） leaves the sheet.
    QCOMPARE(s().app.State().ProblemCount, 14);
    QVERIFY(!problems->toPlainText().contains(QStringLiteral("（１５）")));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);

    s().Click(main_window::kNormalWindow, main_window::kClear);  // "クリア"
    // Clear drops the count to 0, and not even （１） is left.
    QCOMPARE(s().app.State().ProblemCount, 0);
    QVERIFY(!problems->toPlainText().contains(QStringLiteral("（１）")));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);

    // Fourteen problems, then "12問（文字19P）": the last two leave both sheets.
    PressNext(14);
    s().Click(main_window::kNormalWindow, main_window::kSettingsItem);  // "数の設定"
    QVERIFY(s().Window(settings_dialog::kNormalDialog) != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(s().Window(settings_dialog::kNormalDialog)));
    // The reopened dialog keeps the earlier choices: 2桁－2桁 and the title with its full-width
    // space.
    QVERIFY(Selected(s(), settings_dialog::kNormalDialog, settings_dialog::kDigitPairs[2]));
    QCOMPARE(LineText(s(), settings_dialog::kNormalDialog, settings_dialog::kTitle),
             QStringLiteral("さんすう　ドリル"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kTwelveProblems);
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    // Applying twelve problems while fourteen are on the sheet cuts the count to 12, removes （１３）
    // and sets the sheet's font to 10.5 points.
    QCOMPARE(s().app.State().ProblemCount, 12);
    QVERIFY(!problems->toPlainText().contains(QStringLiteral("（１３）")));
    QCOMPARE(problems->font().pointSizeF(), 10.5);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void settingsMenuBringsTheOpenDialogForward() {
    s().Retype(settings_dialog::kNormalDialog, settings_dialog::kMinimum, QStringLiteral("42"));
    // The main window is made active first, so the dialog is behind it when the menu item is
    // clicked.
    FormWindow* main = s().Window(main_window::kNormalWindow);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    s().Click(main_window::kNormalWindow, main_window::kSettingsItem);
    QVERIFY(QTest::qWaitForWindowActive(s().Window(settings_dialog::kNormalDialog)));
    // Brought forward, not loaded again: the typing is still there.
    QCOMPARE(LineText(s(), settings_dialog::kNormalDialog, settings_dialog::kMinimum),
             QStringLiteral("42"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void leavingABoxRunsItsRule() {
    QVERIFY(QTest::qWaitForWindowActive(s().Window(settings_dialog::kNormalDialog)));
    s().Click(settings_dialog::kNormalDialog,
              settings_dialog::kCarryRequired);  // "有り（1カ所以上）"
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kMaximum);
    QVERIFY(s().Widget(settings_dialog::kNormalDialog, settings_dialog::kMaximum)->hasFocus());
    s().Retype(settings_dialog::kNormalDialog, settings_dialog::kMaximum, QStringLiteral("3"));
    QCOMPARE(LineText(s(), settings_dialog::kNormalDialog, settings_dialog::kMaximum),
             QStringLiteral("3"));
    s().Click(settings_dialog::kNormalDialog,
              settings_dialog::kMinimum);  // the maximum box loses the focus
    QCOMPARE(LineText(s(), settings_dialog::kNormalDialog, settings_dialog::kMaximum),
             QStringLiteral("5"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);

    // A minimum typed as -3 becomes 0 once Tab moves into the title box.
    s().Retype(settings_dialog::kNormalDialog, settings_dialog::kMinimum, QStringLiteral("-3"));
    s().TabInto(settings_dialog::kNormalDialog, settings_dialog::kTitle);
    QCOMPARE(LineText(s(), settings_dialog::kNormalDialog, settings_dialog::kMinimum),
             QStringLiteral("0"));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void goingToAnotherWindowIsNotLeavingTheBox() {
    FormWindow* dialog = s().Window(settings_dialog::kNormalDialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kCarryRequired);
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kMaximum);
    s().Retype(settings_dialog::kNormalDialog, settings_dialog::kMaximum, QStringLiteral("3"));
    // Activating another window takes the focus from the dialog, not from the box: the 3 stays,
    // and the box has the focus again when the dialog returns.
    s().Window(main_window::kNormalWindow)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s().Window(main_window::kNormalWindow)));
    DesktopSession::Settle();
    QCOMPARE(LineText(s(), settings_dialog::kNormalDialog, settings_dialog::kMaximum),
             QStringLiteral("3"));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(s().Widget(settings_dialog::kNormalDialog, settings_dialog::kMaximum)->hasFocus());
    s().Click(settings_dialog::kNormalDialog,
              settings_dialog::kDone);  // now it is left, before "完了" reads it
    // RangeSpan is 5, matching the rewritten maximum rather than the typed 3.
    QCOMPARE(s().app.State().RangeSpan, 5);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void theFormAloneSelectsOptions() {
    s().Click(settings_dialog::kNormalDialog,
              settings_dialog::kAddition);  // already selected: Qt alone would deselect it
    QVERIFY(Selected(s(), settings_dialog::kNormalDialog, settings_dialog::kAddition));
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kCarryNone);
    s().Click(settings_dialog::kNormalDialog,
              settings_dialog::kMultiplication);  // "掛け算": "混ぜる", and the carry frame greyed
    QVERIFY(Selected(s(), settings_dialog::kNormalDialog, settings_dialog::kCarryMixed));
    QVERIFY(!s().Widget(settings_dialog::kNormalDialog, settings_dialog::kCarryNone)->isEnabled());
    s().Click(settings_dialog::kNormalDialog,
              settings_dialog::kCarryNone);  // inside the greyed frame: nothing happens
    QVERIFY(Selected(s(), settings_dialog::kNormalDialog, settings_dialog::kCarryMixed));
    QVERIFY(!Selected(s(), settings_dialog::kNormalDialog, settings_dialog::kCarryNone));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void clicksOnTheRangeSelectIt_data() {
    // Each row names a control to click and whether that click must move the selection to the free
    // range.
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("selectsRange");
    QTest::newRow("nominal: 最小の数") << QtName(settings_dialog::kMinimumLabel) << true;
    QTest::newRow("nominal: ～") << QtName(settings_dialog::kRangeDash) << true;
    QTest::newRow("nominal: 最大の数") << QtName(settings_dialog::kMaximumLabel) << true;
    QTest::newRow("nominal: minimum box") << QtName(settings_dialog::kMinimum) << true;
    QTest::newRow("nominal: maximum box") << QtName(settings_dialog::kMaximum) << true;
    QTest::newRow("robustness: （0～9999） does nothing")
        << QtName(settings_dialog::kRangeHint) << false;
    QTest::newRow("robustness: the title box does nothing")
        << QtName(settings_dialog::kTitle) << false;
  }
  void clicksOnTheRangeSelectIt() {
    QFETCH(QString, control);
    QFETCH(bool, selectsRange);
    // kDigitPairs[5] is selected first, so each row starts away from the free range and the two
    // checks below expect opposite results.
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kDigitPairs[5]);
    s().Click(settings_dialog::kNormalDialog, control.toStdString());
    QCOMPARE(Selected(s(), settings_dialog::kNormalDialog, settings_dialog::kFreeRange),
             selectsRange);
    QCOMPARE(Selected(s(), settings_dialog::kNormalDialog, settings_dialog::kDigitPairs[5]),
             !selectsRange);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void typingIntoASheetKeepsItsLineEnds() {
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    PressNext(2);
    auto* problems = qobject_cast<QPlainTextEdit*>(
        s().Widget(main_window::kNormalWindow, main_window::kProblemSheet));
    const std::u16string before =
        s().FormOf(main_window::kNormalWindow)->At(main_window::kProblemSheet).text;
    // The form text holds \r\n line ends; typing xy at the end must give exactly that text plus
    // xy, so the line ends survive the round trip through the widget.
    QVERIFY(before.find(u"\r\n") != std::u16string::npos);
    QTest::keyClick(problems, Qt::Key_End, Qt::ControlModifier);
    // Each key refreshes the windows; a refresh that set the text again would move the cursor to
    // the start before the second key.
    QTest::keyClicks(problems, "xy");
    QCOMPARE(s().FormOf(main_window::kNormalWindow)->At(main_window::kProblemSheet).text,
             before + u"xy");
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
    // Opening the settings dialog refreshes the windows, and the cursor must stay where the typing
    // left it.
    const int typingAt = problems->textCursor().position();
    s().Click(main_window::kNormalWindow, main_window::kSettingsItem);
    QCOMPARE(problems->textCursor().position(), typingAt);
    PressNext(1);  // the sheet is rebuilt from the state: the typing is gone
    QVERIFY(!problems->toPlainText().contains(QLatin1Char('x')));
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void statusLineTellsWhyNothingHappened() {
    // A minimum of 50 above a maximum of 20 leaves nothing applied; the Next press that follows
    // must leave a message in the status line.
    s().Retype(settings_dialog::kNormalDialog, settings_dialog::kMinimum, QStringLiteral("50"));
    s().Retype(settings_dialog::kNormalDialog, settings_dialog::kMaximum, QStringLiteral("20"));
    s().Click(settings_dialog::kNormalDialog,
              settings_dialog::kDone);  // no operation applied: maximum below minimum
    PressNext(1);
    QVERIFY(!s().Window(main_window::kNormalWindow)->StatusLine()->text().isEmpty());
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void endsFromTheButtonTheMenuOrTheCloseBox_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("nominal: 終了 button") << QtName(main_window::kEnd);
    QTest::newRow("nominal: 終了 menu") << QtName(main_window::kEndItem);
    // "close" is not a widget name: this row closes the main window directly instead of clicking.
    QTest::newRow("nominal: close box of the main window") << "close";
  }
  void endsFromTheButtonTheMenuOrTheCloseBox() {
    QFETCH(QString, way);
    s().Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    if (way == QLatin1String("close")) {
      s().Window(main_window::kNormalWindow)->close();
    } else {
      s().Click(main_window::kNormalWindow, way.toStdString());
    }
    DesktopSession::Settle();
    // Each of the three ways ends the app exactly once and removes the main window.
    QVERIFY(s().app.HasEnded());
    QCOMPARE(s().endings, 1);
    QVERIFY(s().Window(main_window::kNormalWindow) == nullptr);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }

  void dialogIgnoresCloseRequests() {
    // The close request is refused: the dialog stays and stays visible, and no ending is counted.
    s().Window(settings_dialog::kNormalDialog)->close();
    DesktopSession::Settle();
    QVERIFY(s().Window(settings_dialog::kNormalDialog) != nullptr);
    QVERIFY(s().Window(settings_dialog::kNormalDialog)->isVisible());
    QCOMPARE(s().endings, 0);
    TAVIMO_VERIFY_MIRRORED(s().windows, s().app);
  }
};

TAVIMO_QT_SUITE(NormalSheetTest);

}  // namespace tavimo

#include "normal_sheet_test.moc"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "desktop_session.h"
#include "qt/printing/pdf_file_export.h"
#include "qt/printing/print_preview_dialog.h"
#include "qt/printing/system_printer.h"
#include "suite_registry.h"
#include "ui/class_set_dialog_controls.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;

enum class Way { Preview, Print, Save };

}  // namespace
}  // namespace tavimo

Q_DECLARE_METATYPE(tavimo::Way)

namespace tavimo {
namespace {

int PageCount(const QString& pdf) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  if (!info.waitForFinished(60000)) return -1;
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n')) {
    if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
  }
  return 0;
}

// Answers the next modal dialog once it is up.
void WhenDialogOpens(std::function<void(QWidget&)> answer) {
  QTimer::singleShot(0, [answer = std::move(answer)] {
    QWidget* modal = QApplication::activeModalWidget();
    QVERIFY(modal != nullptr);
    answer(*modal);
  });
}

}  // namespace

// "中止" pressed while a document is drawn, then the next preview, print and save of the same
// window, on the one printer the desktop shares between its printer and its preview: nothing was
// made, the status line says so, and what follows works (a stopped preview used to leave the
// printer's preview engine freeing its pages twice, which killed the program at the next one).
class StoppedDrawingTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  FontFaces faces_;
  QPrinter printer_{QPrinter::HighResolution};
  // The page after which the next drawing is stopped, as the user would press "中止"; -1: none.
  int stopAfter_ = -1;
  int previewPages_ = 0;

  std::function<PageProgress(QWidget*)> Progress() {
    return [this](QWidget*) -> PageProgress {
      const int stopAfter = std::exchange(stopAfter_, -1);
      return [stopAfter](int drawn, int) { return stopAfter < 0 || drawn < stopAfter; };
    };
  }

  PrintPreviewDialog preview_{printer_, faces_, [] { return nullptr; }, Progress()};
  SystemPrinter system_{printer_, faces_, [] { return nullptr; }, DiskBytes(), Progress()};
  PdfFileExport pdf_{faces_, [] { return nullptr; },
                     [this](QWidget*, const QString&) { return SavedFile(); }, Progress()};

  QString SavedFile() const { return folder_.filePath(QStringLiteral("saved.pdf")); }
  QString PrintedFile() const { return folder_.filePath(QStringLiteral("printed.pdf")); }

  PlatformServices Services() {
    return {.pdf = &pdf_, .preview = &preview_, .documentPrinter = &system_};
  }

  // Does it the way given, answering the dialogs that come up as the user would, unless the
  // drawing is to stop (a stopped preview closes itself).
  void Do(DesktopSession& s, std::string_view window, std::string_view control, Way way,
          bool stopped) {
    if (way == Way::Preview && !stopped) {
      WhenDialogOpens([this](QWidget& shown) {
        QVERIFY(qobject_cast<QPrintPreviewDialog*>(&shown) != nullptr);
        previewPages_ = shown.findChild<QPrintPreviewWidget*>()->pageCount();
        qobject_cast<QDialog*>(&shown)->reject();
      });
    } else if (way == Way::Print) {
      WhenDialogOpens([this](QWidget& shown) {
        auto* print = qobject_cast<QPrintDialog*>(&shown);
        QVERIFY(print != nullptr);
        // No printer here: a PDF file, the last of the list.
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->count() - 1);
        print->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(PrintedFile());
        print->accept();
      });
    }
    previewPages_ = 0;
    QFile::remove(SavedFile());
    QFile::remove(PrintedFile());
    if (stopped) stopAfter_ = 1;
    s.Click(window, control);
  }

  static QString Status(DesktopSession& s, std::string_view window) {
    return s.Window(window)->StatusLine()->text();
  }

  // What the status line says after each way, and that it made nothing or the whole document.
  void VerifyOutcome(DesktopSession& s, std::string_view window, Way way, bool stopped,
                     const QString& done, int pages) {
    const QString status = Status(s, window);
    switch (way) {
      case Way::Preview:
        QCOMPARE(status, stopped ? QStringLiteral("「中止」したので、プレビューは出していません。")
                                 : QString());
        QCOMPARE(previewPages_, stopped ? 0 : pages);
        break;
      case Way::Print:
        QCOMPARE(status, stopped ? QStringLiteral("「中止」したので、印刷していません。")
                                 : done + QStringLiteral("を印刷しました。"));
        QCOMPARE(QFileInfo::exists(PrintedFile()), !stopped);
        if (!stopped) QCOMPARE(PageCount(PrintedFile()), pages);
        break;
      case Way::Save:
        QCOMPARE(status, stopped ? QStringLiteral("「中止」したので、PDFは作っていません。")
                                 : done + QStringLiteral("をPDFに保存しました。ファイルは「") +
                                       QDir::toNativeSeparators(folder_.path()) +
                                       QStringLiteral("」の「saved.pdf」です。"));
        QCOMPARE(QFileInfo::exists(SavedFile()), !stopped);
        if (!stopped) QCOMPARE(PageCount(SavedFile()), pages);
        break;
    }
    const int files = stopped || way == Way::Preview ? 0 : 1;
    QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), files);
  }

  static void Ways() {
    QTest::addColumn<Way>("stopped");
    QTest::newRow("robustness: a stopped preview") << Way::Preview;
    QTest::newRow("robustness: a stopped print") << Way::Print;
    QTest::newRow("robustness: a stopped save") << Way::Save;
  }

 private slots:
  void init() { printer_.setOutputFormat(QPrinter::PdfFormat); }

  void classSetAfterAStop_data() { Ways(); }
  void classSetAfterAStop() {
    QFETCH(Way, stopped);
    DesktopSession s(5, std::nullopt, Services());
    s.Click(settings_dialog::kNormalDialog, settings_dialog::RangeOption(3));  // 2桁－2桁
    s.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    s.Click(main_window::kNormalWindow, main_window::kClassSetItem);
    s.Retype(dialog::kNormalDialog, dialog::kSheetCount, QStringLiteral("30"));
    const std::pair<Way, std::string_view> buttons[] = {{Way::Preview, dialog::kPreview},
                                                        {Way::Print, dialog::kPrint},
                                                        {Way::Save, dialog::kSavePdf}};
    const auto button = [&](Way way) {
      for (const auto& [w, name] : buttons) {
        if (w == way) return name;
      }
      return std::string_view();
    };
    Do(s, dialog::kNormalDialog, button(stopped), stopped, true);
    VerifyOutcome(s, dialog::kNormalDialog, stopped, true, {}, 0);
    for (const Way next : {Way::Preview, Way::Print, Way::Save}) {
      Do(s, dialog::kNormalDialog, button(next), next, false);
      VerifyOutcome(s, dialog::kNormalDialog, next, false, QStringLiteral("30枚（60ページ）"), 60);
    }
  }

  // The worked key of a column sheet: its preview and its PDF from the main window's menu.
  void workedKeyAfterAStop_data() {
    QTest::addColumn<Way>("stopped");
    QTest::newRow("robustness: a stopped preview") << Way::Preview;
    QTest::newRow("robustness: a stopped save") << Way::Save;
  }
  void workedKeyAfterAStop() {
    QFETCH(Way, stopped);
    DesktopSession s(5, std::nullopt, Services());
    s.Click(settings_dialog::kNormalDialog, settings_dialog::kSwitchKind);
    s.Click(settings_dialog::kColumnDialog, settings_dialog::kDivision);
    s.Click(settings_dialog::kColumnDialog, settings_dialog::kDone);
    s.Click(main_window::kColumnWindow, main_window::kFillSheet);
    const auto item = [](Way way) {
      return way == Way::Preview ? main_window::kPreviewKey : main_window::kSaveKey;
    };
    Do(s, main_window::kColumnWindow, item(stopped), stopped, true);
    VerifyOutcome(s, main_window::kColumnWindow, stopped, true, {}, 0);
    for (const Way next : {Way::Preview, Way::Save, Way::Preview}) {
      Do(s, main_window::kColumnWindow, item(next), next, false);
      VerifyOutcome(s, main_window::kColumnWindow, next, false, QStringLiteral("筆算の解答"), 1);
    }
    // The sheets' own preview shares the printer too.
    Do(s, main_window::kColumnWindow, main_window::kPreview, Way::Preview, false);
    VerifyOutcome(s, main_window::kColumnWindow, Way::Preview, false, {}, 2);
  }
};

TAVIMO_QT_SUITE(StoppedDrawingTest);

}  // namespace tavimo

#include "stopped_drawing_test.moc"

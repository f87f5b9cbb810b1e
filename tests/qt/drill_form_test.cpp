/*
 * Checks the drill form through DesktopSession's real widgets. It opens the form from the main
 * window's menu and from the class-set dialog, and checks which frames are enabled for each drill.
 * It saves a PDF and compares it with the set the command-line program makes from the same choices
 * and seed, and it checks the preview's paper and title. Run starts a child process, and PdfText
 * turns a PDF into laid-out text with pdftotext. RecordingPreview takes the print preview's place
 * and keeps each document it is given.
 */
#include "ui/drill_form.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "desktop_session.h"
#include "qt/printing/pdf_file_export.h"
#include "suite_registry.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/drill_form_controls.h"
#include "window_mirror.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;
namespace form = drill_form;

QByteArray Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A process that runs over two minutes, crashes or exits non-zero yields a marker instead of
  // output, so a QCOMPARE against the expected output fails and shows why.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
    return QByteArrayLiteral("<did not finish>");
  }
  if (process.exitCode() != 0) return "<exit " + QByteArray::number(process.exitCode()) + ">";
  return process.readAllStandardOutput();
}

QString PdfText(const QString& pdf) {
  // -layout keeps the text's columns in place, and the final - sends the text to standard output,
  // which Run returns.
  return QString::fromUtf8(
      Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

class RecordingPreview final : public PrintPreview {
 public:
  // Keeps a copy of each document and reports success, so the test can read the paper and title
  // that were asked for.
  ServiceResult Show(const PrintDocument& document) override {
    shown.push_back(document);
    return ServiceResult::Success();
  }
  std::vector<PrintDocument> shown;
};

}  // namespace

// The drills' form on the real widgets: reached from the main window's menu and from the
// class-set dialog, the other drill's frames out of reach, and saving the set `tavimo-cli make
// --drill` makes of the same choices and seed; its preview goes as every set's does.
class DrillFormTest : public QObject {
  Q_OBJECT

  static FormWindow* Drills(DesktopSession& s) { return s.Window(form::kForm); }

 private slots:
  void opensFromTheMenuAndFromTheClassSetDialog() {
    DesktopSession s(5);
    s.Click(main_window::kNormalWindow, main_window::kDrillsItem);
    QVERIFY(Drills(s) != nullptr && Drills(s)->isVisible());
    // The drill form is closed through the class-set dialog's close control name, and after the
    // click its window is gone from the window set.
    s.Click(form::kForm, dialog::kClose);
    QVERIFY(Drills(s) == nullptr);
    s.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    s.Click(main_window::kNormalWindow, main_window::kClassSetItem);
    s.Click(dialog::kNormalDialog, dialog::kDrills);
    QVERIFY(Drills(s) != nullptr && Drills(s)->isVisible());
    TAVIMO_VERIFY_MIRRORED(s.windows, s.app);
  }

  void theOtherDrillsFramesAreOutOfReach() {
    DesktopSession s(5);
    s.Click(main_window::kNormalWindow, main_window::kDrillsItem);
    QVERIFY(s.Widget(form::kForm, form::kSizes[0])->isEnabled());
    QVERIFY(!s.Widget(form::kForm, form::kDan[0])->isEnabled());
    // Choosing the times table swaps which frame is enabled: the sizes' buttons turn off, the dan
    // buttons turn on, and the title becomes 九九.
    s.Click(form::kForm, form::kTimesTable);
    QVERIFY(!s.Widget(form::kForm, form::kSizes[0])->isEnabled());
    QVERIFY(s.Widget(form::kForm, form::kDan[0])->isEnabled());
    QCOMPARE(qobject_cast<QLineEdit*>(s.Widget(form::kForm, dialog::kTitle))->text(),
             QStringLiteral("九九"));
  }

  void savesTheGridSetThatMakeMakes() {
    QTemporaryDir folder;
    FontFaces faces;
    const QString saved = folder.filePath(QStringLiteral("百ます.pdf"));
    // The save-location callback always answers saved, so no file dialog opens.
    PdfFileExport pdf(
        faces, [] { return nullptr; }, [&](QWidget*, const QString&) { return saved; });
    DesktopSession s(21, std::nullopt, PlatformServices{.pdf = &pdf});
    s.Click(main_window::kNormalWindow, main_window::kDrillsItem);
    s.Click(form::kForm, form::kOperations[1]);  // －
    s.Click(form::kForm, form::kSizes[2]);       // 6 × 6
    s.Click(form::kForm, form::kSameGrid);
    s.Click(form::kForm, form::kRecordSheet);
    s.Retype(form::kForm, dialog::kSheetCount, QStringLiteral("3"));
    s.Click(form::kForm, dialog::kPaperB5);
    s.Click(form::kForm, dialog::kSavePdf);
    // The three sheets came out as nine pages, three to a sheet; the message names the folder with
    // native separators and the file by its name.
    QCOMPARE(Drills(s)->StatusLine()->text(),
             QStringLiteral("3枚（9ページ）をPDFに保存しました。ファイルは「") +
                 QDir::toNativeSeparators(folder.path()) +
                 QStringLiteral("」の「百ます.pdf」です。"));
    QVERIFY(QFileInfo::exists(saved));

    const auto* drills = static_cast<const DrillForm*>(s.FormOf(form::kForm));
    const QString made = folder.filePath(QStringLiteral("make.pdf"));
    // The same choices are passed as command-line options, with the seed the form itself used,
    // read from it after the save; the program reports the output path and 3 sheets, 9 pages.
    QCOMPARE(Run(QStringLiteral(TAVIMO_CLI),
                 {QStringLiteral("make"), QStringLiteral("--drill"), QStringLiteral("grid"),
                  QStringLiteral("--op"), QStringLiteral("sub"), QStringLiteral("--size"),
                  QStringLiteral("6"), QStringLiteral("--same-grid"),
                  QStringLiteral("--record-sheet"), QStringLiteral("--sheets"), QStringLiteral("3"),
                  QStringLiteral("--paper"), QStringLiteral("b5"), QStringLiteral("--title"),
                  QStringLiteral("百ます計算"), QStringLiteral("--seed"),
                  QString::number(drills->Seed()), QStringLiteral("-o"), made}),
             QByteArray(made.toUtf8() + ": 3 sheets, 9 pages\n"));
    const QString text = PdfText(saved);
    QVERIFY2(text.contains(QStringLiteral("／36")), qPrintable(text.left(400)));
    // The two PDFs are compared by their extracted text, and the first 400 characters are printed
    // if the expected ／36 is missing.
    QCOMPARE(text, PdfText(made));
  }

  void previewShowsTheSetOnThePaperChosen() {
    RecordingPreview preview;
    DesktopSession s(3, std::nullopt, PlatformServices{.preview = &preview});
    s.Click(main_window::kNormalWindow, main_window::kDrillsItem);
    s.Click(form::kForm, form::kTimesTable);
    s.Click(form::kForm, dialog::kPaperB5);
    s.Click(form::kForm, dialog::kPreview);
    // Exactly one preview is shown, on the B5 paper chosen and under the times table's title.
    QCOMPARE(preview.shown.size(), std::size_t{1});
    QCOMPARE(preview.shown[0].paper, std::optional<PaperSize>(PaperSize::B5));
    QCOMPARE(preview.shown[0].title, std::u16string(u"九九"));
  }
};

TAVIMO_QT_SUITE(DrillFormTest);

}  // namespace tavimo

#include "drill_form_test.moc"

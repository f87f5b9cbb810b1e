/*
 * Tests the class-set dialog on real widgets through a DesktopSession whose platform services are
 * replaced by test ones. These are a PDF export that saves to a prepared temp path, a preview that
 * records each document shown, and a file chooser that answers with a prepared file. Saved PDFs
 * are read back with the external pdftotext and pdfinfo tools and compared with what tavimo-cli
 * makes from the same settings, names and seed. Most tests open the dialog through
 * OpenDialogOnAdditions, then type, click and press keys as a user would. They settle events
 * before checking the status line, the form's values and that the windows mirror the app state.
 * The last two tests use ProgressBar and DocumentPaper directly, without a session.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "desktop_session.h"
#include "qt/files/file_dialog_chooser.h"
#include "qt/printing/document_paper.h"
#include "qt/printing/document_pdf.h"
#include "qt/printing/drawing_progress.h"
#include "qt/printing/pdf_file_export.h"
#include "suite_registry.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/class_set_dialog_form.h"
#include "window_mirror.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;

// Twelve pupils as a teacher types them into the list, one a line.
const QStringList kPupils{
    QStringLiteral("青木　さくら"), QStringLiteral("石井　はると"), QStringLiteral("上田　ゆい"),
    QStringLiteral("江藤　そうた"), QStringLiteral("小野　ひな"),   QStringLiteral("加藤　れん"),
    QStringLiteral("木村　めい"),   QStringLiteral("工藤　ゆうと"), QStringLiteral("小林　あおい"),
    QStringLiteral("佐藤　いつき"), QStringLiteral("清水　こはる"), QStringLiteral("鈴木　そら")};

// Returns the program's standard output. If it runs past 120 s, crashes or exits non-zero, a
// marker string comes back instead, so a comparison fails and shows what went wrong.
QByteArray Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
    return QByteArrayLiteral("<did not finish>");
  }
  // For example, exit code 3 gives "<exit 3>" rather than an empty output.
  if (process.exitCode() != 0) return "<exit " + QByteArray::number(process.exitCode()) + ">";
  return process.readAllStandardOutput();
}

// -layout keeps the page's columns in place, and "-" sends the text to stdout, where Run collects
// it.
QString PdfText(const QString& pdf) {
  return QString::fromUtf8(
      Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

QString PdfInfo(const QString& pdf) {
  return QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf}));
}

// Types each character as an input method delivers it, and Return between the lines.
void TypeLines(QWidget* box, const QStringList& lines) {
  // Return goes only between lines, never after the last, so the box ends without an empty line.
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(box, Qt::Key_Return);
    for (const QChar character : lines[i]) {
      // Press and release are sent straight to the box with no key code, so only the event's text
      // can reach it.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QApplication::sendEvent(box, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QApplication::sendEvent(box, &release);
    }
  }
  // Lets the box's change signals reach the form before the caller checks anything.
  DesktopSession::Settle();
}

// Keeps a copy of each document the dialog asks to preview, so tests can count previews and read
// their paper and title.
class RecordingPreview final : public PrintPreview {
 public:
  ServiceResult Show(const PrintDocument& document) override {
    shown.push_back(document);
    return ServiceResult::Success();
  }
  std::vector<PrintDocument> shown;
};

}  // namespace

// The class-set dialog on the real widgets: filled as a teacher fills it, it saves the set that
// `tavimo-cli make` makes of the same settings, seed and names; names come from a file; Enter in
// the code box shows that sheet; a long drawing shows its progress and can be cancelled, leaving
// no file.
class ClassSetDialogTest : public QObject {
  Q_OBJECT

  // Two-digit additions with carrying, titled たし算, then the dialog from the menu.
  static void OpenDialogOnAdditions(DesktopSession& s) {
    s.Retype(settings_dialog::kNormalDialog, settings_dialog::kTitle, QStringLiteral("たし算"));
    s.Click(settings_dialog::kNormalDialog, settings_dialog::RangeOption(3));  // 2桁－2桁
    s.Click(settings_dialog::kNormalDialog, settings_dialog::kCarryRequired);
    s.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    s.Click(main_window::kNormalWindow, main_window::kClassSetItem);
    // Both checks are needed, since the window can exist without being shown.
    QVERIFY(s.Window(dialog::kNormalDialog) != nullptr);
    QVERIFY(s.Window(dialog::kNormalDialog)->isVisible());
  }

  // The dialog's window, active, as the user's keys find it.
  static void Activate(DesktopSession& s) {
    FormWindow* window = s.Window(dialog::kNormalDialog);
    // activateWindow only requests activation; waiting until the window is active makes later key
    // clicks reach its focus widget.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  // The dialog's status line, where it reports results such as a save or a file read.
  static QString Status(DesktopSession& s) {
    return s.Window(dialog::kNormalDialog)->StatusLine()->text();
  }

 private slots:
  // The seed the dialog drew is passed to tavimo-cli so both produce the same pages. The names
  // file ends with a newline, and each dialog choice is spelled as a make option: B5 paper,
  // answers after each sheet, trivial problems allowed.
  void savesTheSetThatMakeMakes() {
    QTemporaryDir folder;
    FontFaces faces;
    const QString saved = folder.filePath(QStringLiteral("3年1組.pdf"));
    // The file dialog answers with saved every time, so the PDF lands in the temp folder.
    PdfFileExport pdf(
        faces, [] { return nullptr; }, [&](QWidget*, const QString&) { return saved; });
    DesktopSession s(21, std::nullopt, PlatformServices{.pdf = &pdf});
    OpenDialogOnAdditions(s);
    s.Retype(dialog::kNormalDialog, dialog::kTitle, QStringLiteral("たし算　1組"));
    s.Click(dialog::kNormalDialog, dialog::kNames);
    TypeLines(s.Widget(dialog::kNormalDialog, dialog::kNames), kPupils);
    s.Click(dialog::kNormalDialog, dialog::kPaperB5);
    s.Click(dialog::kNormalDialog, dialog::kAnswersAfterEach);
    s.Click(dialog::kNormalDialog, dialog::kNoTrivialProblems);  // off
    TAVIMO_VERIFY_MIRRORED(s.windows, s.app);
    s.Click(dialog::kNormalDialog, dialog::kSavePdf);
    // Twelve pupils give 12 sheets, and answers after each sheet double that to 24 pages.
    QCOMPARE(Status(s), QStringLiteral("12枚（24ページ）をPDFに保存しました。ファイルは「") +
                            QDir::toNativeSeparators(folder.path()) +
                            QStringLiteral("」の「3年1組.pdf」です。"));
    QVERIFY(QFileInfo::exists(saved));

    // The cast requires the form behind this dialog to be a ClassSetDialogForm, which is where
    // Seed is read.
    const auto* form = static_cast<const ClassSetDialogForm*>(s.FormOf(dialog::kNormalDialog));
    const QString names = folder.filePath(QStringLiteral("names.txt"));
    QFile file(names);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((kPupils.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    file.close();
    const QString made = folder.filePath(QStringLiteral("make.pdf"));
    // make prints its output path and counts, and Run returns that text only when make exits with
    // 0.
    QCOMPARE(Run(QStringLiteral(TAVIMO_CLI), {QStringLiteral("make"),
                                              QStringLiteral("--op"),
                                              QStringLiteral("add"),
                                              QStringLiteral("--digits"),
                                              QStringLiteral("2-2"),
                                              QStringLiteral("--carry"),
                                              QStringLiteral("some"),
                                              QStringLiteral("--title"),
                                              QStringLiteral("たし算　1組"),
                                              QStringLiteral("--names"),
                                              names,
                                              QStringLiteral("--allow-trivial"),
                                              QStringLiteral("--seed"),
                                              QString::number(form->Seed()),
                                              QStringLiteral("--paper"),
                                              QStringLiteral("b5"),
                                              QStringLiteral("--answers"),
                                              QStringLiteral("each"),
                                              QStringLiteral("-o"),
                                              made}),
             QByteArray(made.toUtf8() + ": 12 sheets, 24 pages\n"));
    const QString text = PdfText(saved);
    // A name is looked for first so that two empty extractions cannot pass the comparison below as
    // equal.
    QVERIFY2(text.contains(QStringLiteral("小野")), qPrintable(text.left(400)));
    QCOMPARE(text, PdfText(made));
    // JIS B5, 182 × 257 mm.
    QVERIFY2(PdfInfo(saved).contains(QStringLiteral("516 x 729 pts")), qPrintable(PdfInfo(saved)));
    // pdfinfo lists the document title, so the dialog's title must reach the PDF's metadata.
    QVERIFY(PdfInfo(saved).contains(QStringLiteral("たし算　1組")));
  }

  // The same set from preview to save: the seed is drawn when the dialog opens, and again only
  // when the teacher asks for other problems.
  void previewAndSaveShowOneSetUntilTheProblemsAreChanged() {
    RecordingPreview preview;
    DesktopSession s(3, std::nullopt, PlatformServices{.preview = &preview});
    OpenDialogOnAdditions(s);
    const auto* form = static_cast<const ClassSetDialogForm*>(s.FormOf(dialog::kNormalDialog));
    const std::uint64_t first = form->Seed();
    s.Click(dialog::kNormalDialog, dialog::kPreview);
    s.Click(dialog::kNormalDialog, dialog::kPreview);
    // Two previews with nothing changed must keep the seed, and only the new-problems button draws
    // another.
    QCOMPARE(form->Seed(), first);
    s.Click(dialog::kNormalDialog, dialog::kNewProblems);
    QVERIFY(form->Seed() != first);
    QCOMPARE(preview.shown.size(), std::size_t{2});
    // The title here is the one typed in the settings dialog, since this test never retypes the
    // class-set title.
    QCOMPARE(preview.shown[0].paper, std::optional<PaperSize>(PaperSize::A4));
    QCOMPARE(preview.shown[0].title, std::u16string(u"たし算"));
  }

  // Enter in the code box presses "プレビュー": the one sheet of the code, with its answers.
  void enterInTheCodeBoxPreviewsTheSheetOfTheCode() {
    RecordingPreview preview;
    DesktopSession s(3, std::nullopt, PlatformServices{.preview = &preview});
    OpenDialogOnAdditions(s);
    Activate(s);
    // Return is sent to the line edit itself, so it must hold focus in an active window.
    auto* code = qobject_cast<QLineEdit*>(s.Widget(dialog::kNormalDialog, dialog::kCode));
    code->setFocus(Qt::TabFocusReason);
    s.Retype(dialog::kNormalDialog, dialog::kCode, QStringLiteral("8hak mrjr my84 2k"));
    QTest::keyClick(code, Qt::Key_Return);
    DesktopSession::Settle();
    QCOMPARE(Status(s), QString());
    QCOMPARE(preview.shown.size(), std::size_t{1});
    QTemporaryDir folder;
    FontFaces faces;
    // The previewed document is drawn to A4 PDF bytes so pdftotext can read its text back.
    const std::optional<QByteArray> bytes =
        DocumentPdf(preview.shown[0], QPageSize(QPageSize::A4), faces);
    QVERIFY(bytes.has_value());
    const QString pdf = folder.filePath(QStringLiteral("code.pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(*bytes);
    file.close();
    const QString text = PdfText(pdf);
    // The typed code must print twice, upper-cased and split by dashes: 8hak mrjr my84 2k appears
    // as 8HAK-MRJR-MY84-2K.
    QVERIFY2(text.count(QStringLiteral("8HAK-MRJR-MY84-2K")) == 2, qPrintable(text));
    // The dialog is set to additions, yet the sheet follows the code, whose problems include
    // subtractions.
    QVERIFY2(text.contains(QStringLiteral("－")), "the code carries its subtractions");
  }

  // As the dialog opens, Enter presses 「プレビュー」 (not 「数の設定…」, the first button); Esc
  // closes the dialog as 「閉じる」 does.
  void enterPreviewsAndEscapeCloses() {
    RecordingPreview preview;
    DesktopSession s(3, std::nullopt, PlatformServices{.preview = &preview});
    OpenDialogOnAdditions(s);
    Activate(s);
    // The title box has focus as the dialog opens, so Return there must trigger the default
    // button.
    QCOMPARE(QApplication::focusWidget(), s.Widget(dialog::kNormalDialog, dialog::kTitle));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    DesktopSession::Settle();
    QCOMPARE(preview.shown.size(), std::size_t{1});
    const Form* settings = s.FormOf(settings_dialog::kNormalDialog);
    // That Return must not have opened the settings dialog.
    QVERIFY(settings == nullptr || !settings->IsVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    DesktopSession::Settle();
    // Escape removes the dialog's form entirely while the main window stays.
    QVERIFY(s.FormOf(dialog::kNormalDialog) == nullptr);
    QVERIFY(s.FormOf(main_window::kNormalWindow) != nullptr);
  }

  // 「数の設定…」, then 筆算問題へ: the names, the title and the choices go over to the column
  // sheets' class-set dialog, which opens behind their settings dialog; and each window stands
  // where its twin stood, the main window at the size the teacher gave it.
  void switchingKindKeepsTheClassAndTheWindowsPlaces() {
    DesktopSession s(3);
    OpenDialogOnAdditions(s);
    FormWindow* main = s.Window(main_window::kNormalWindow);
    // The main window is moved and enlarged and the dialog moved, so the checks below can tell
    // kept places from default ones.
    main->setGeometry(QRect(QPoint(40, 30), main->size() + QSize(120, 60)));
    FormWindow* sets = s.Window(dialog::kNormalDialog);
    sets->move(sets->pos() + QPoint(30, -20));
    DesktopSession::Settle();
    const QRect mainPlace = main->geometry();
    const QPoint setsPlace = sets->geometry().topLeft();
    s.Retype(dialog::kNormalDialog, dialog::kTitle, QStringLiteral("3年2組"));
    s.Click(dialog::kNormalDialog, dialog::kNames);
    TypeLines(s.Widget(dialog::kNormalDialog, dialog::kNames), kPupils);
    s.Click(dialog::kNormalDialog, dialog::kNoTrivialProblems);
    s.Click(dialog::kNormalDialog, dialog::kPaperB5);
    // This opens the settings dialog, whose kind switch replaces the normal windows with the
    // column ones.
    s.Click(dialog::kNormalDialog, dialog::kChangeSettings);
    s.Click(settings_dialog::kNormalDialog, settings_dialog::kSwitchKind);

    QVERIFY(s.FormOf(dialog::kNormalDialog) == nullptr);
    const Form* column = s.FormOf(dialog::kColumnDialog);
    QVERIFY(column != nullptr && s.Window(dialog::kColumnDialog)->isVisible());
    // The column settings dialog must be in front, with the column class-set dialog behind it.
    QCOMPARE(s.app.FrontWindow(), settings_dialog::kColumnDialog);
    QCOMPARE(qobject_cast<QLineEdit*>(s.Widget(dialog::kColumnDialog, dialog::kTitle))->text(),
             QStringLiteral("3年2組"));
    // The names come back joined by single newlines with no trailing one, as TypeLines typed them.
    QCOMPARE(qobject_cast<QPlainTextEdit*>(s.Widget(dialog::kColumnDialog, dialog::kNames))
                 ->toPlainText(),
             kPupils.join(QLatin1Char('\n')));
    // kByNames was never clicked in this test, yet it must be on in the column dialog.
    QVERIFY(column->At(dialog::kByNames).value);
    // kNoTrivialProblems was clicked once, turning it off, and it stays off after the switch.
    QVERIFY(!column->At(dialog::kNoTrivialProblems).value);
    QVERIFY(column->At(dialog::kPaperB5).value);
    QCOMPARE(s.Window(main_window::kColumnWindow)->geometry(), mainPlace);
    QCOMPARE(s.Window(dialog::kColumnDialog)->geometry().topLeft(), setsPlace);
    TAVIMO_VERIFY_MIRRORED(s.windows, s.app);
  }

  void namesComeFromAFileChosenInTheFileDialog() {
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("名簿.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A register with a header row, CRLF line ends, a quoted name holding a comma, and 30 pupils
    // in all.
    QString register_ = QStringLiteral("氏名,番号\r\n青木　さくら,1\r\n\"石井, はると\",2\r\n");
    for (int pupil = 3; pupil <= 30; ++pupil) {
      register_ += QStringLiteral("児童%1,%1\r\n").arg(pupil);
    }
    file.write(register_.toUtf8());
    file.close();
    FileChoice asked;
    FileDialogChooser files([] { return nullptr; },
                            [&](QWidget*, const FileChoice& choice) {
                              asked = choice;
                              return csv;
                            });
    DesktopSession s(3, std::nullopt, PlatformServices{.files = &files});
    OpenDialogOnAdditions(s);
    s.Click(dialog::kNormalDialog, dialog::kReadNames);
    const auto* names =
        qobject_cast<QPlainTextEdit*>(s.Widget(dialog::kNormalDialog, dialog::kNames));
    // The header and the number column are dropped, the quotes are removed, and the comma inside
    // the name survives.
    QVERIFY(names->toPlainText().startsWith(QStringLiteral("青木　さくら\n石井, はると\n児童3\n")));
    // 30 lines for 30 pupils, so the header row added none.
    QCOMPARE(names->blockCount(), 30);
    QCOMPARE(Status(s), QStringLiteral("「名簿.csv」から30人の名前を読みました。"));
    // A list shows its first names, not its last as a sheet does.
    QVERIFY(names->verticalScrollBar()->maximum() > 0);
    QCOMPARE(names->verticalScrollBar()->value(), 0);
    QVERIFY(s.FormOf(dialog::kNormalDialog)->At(dialog::kByNames).value);
    // asked holds the choice the dialog offered to the chooser: txt and csv files.
    QCOMPARE(asked.suffixes, (std::vector<std::string>{"txt", "csv"}));
    TAVIMO_VERIFY_MIRRORED(s.windows, s.app);
  }

  // A save stopped halfway leaves no file, and says that none was made.
  void cancellingTheDrawingLeavesNoFile() {
    QTemporaryDir folder;
    FontFaces faces;
    const QString saved = folder.filePath(QStringLiteral("set.pdf"));
    int told = 0;
    PdfFileExport pdf(
        faces, [] { return nullptr; }, [&](QWidget*, const QString&) { return saved; },
        [&](QWidget*) -> PageProgress {
          // drawn counts from 0, so the sixth call, with drawn at 5, returns false and stops the
          // export, which told == 6 checks.
          return [&](int drawn, int) {
            ++told;
            return drawn < 5;
          };
        });
    DesktopSession s(3, std::nullopt, PlatformServices{.pdf = &pdf});
    OpenDialogOnAdditions(s);
    s.Click(dialog::kNormalDialog, dialog::kSavePdf);
    QCOMPARE(told, 6);
    QVERIFY(!QFileInfo::exists(saved));
    // Hidden files are listed too, so a partial or temporary file left behind would fail the
    // check.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(Status(s), QStringLiteral("「中止」したので、PDFは作っていません。"));
  }

  void progressBarShowsAndItsCancelStopsTheDrawing() {
    // With no parent, ProgressBar shows a modal dialog by the second call, with its maximum taken
    // from the total of 70. Once its 中止 button is clicked, the next call returns false.
    const PageProgress progress = ProgressBar(nullptr, 0);
    QVERIFY(progress(0, 70));
    QVERIFY(progress(1, 70));
    auto* bar = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    QVERIFY(bar != nullptr);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), 70);
    QVERIFY(progress(2, 70));
    QPushButton* cancel = bar->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    QCOMPARE(cancel->text(), QStringLiteral("中止"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!progress(3, 70));
  }

  void printerOffersTheDocumentsPaperAndGetsItsOwnBack() {
    // The printer starts at A4 landscape so both a paper change and an orientation change are
    // visible.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    PrintDocument set;
    set.paper = PaperSize::B5;
    {
      // While DocumentPaper lives, the printer carries the document's B5 as JIS B5 in portrait;
      // destroying it restores A4 landscape.
      const DocumentPaper paper(printer, set);
      QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::JisB5);
      QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    }
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // A sheet's document asks for no paper: the printer keeps the user's.
    const DocumentPaper sheet(printer, PrintDocument{});
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
  }
};

TAVIMO_QT_SUITE(ClassSetDialogTest);

}  // namespace tavimo

#include "class_set_dialog_test.moc"

#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "desktop_session.h"
#include "failing_disk.h"
#include "output/pdf_paper.h"
#include "output/print_sheet.h"
#include "output/transfer_sheet.h"
#include "qt/documents/document_folder.h"
#include "qt/documents/system_clipboard.h"
#include "qt/documents/word_processor_sink.h"
#include "qt/launch/qt_translations.h"
#include "qt/printing/page_painter.h"
#include "qt/printing/pdf_file_export.h"
#include "qt/printing/pdf_folder_printer.h"
#include "qt/printing/print_preview_dialog.h"
#include "qt/printing/system_printer.h"
#include "suite_registry.h"

namespace tavimo {

namespace {

// Answers the next modal dialog as the user would, once it is up.
void WhenDialogOpens(std::function<void(QWidget&)> answer) {
  QTimer::singleShot(0, [answer = std::move(answer)] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog != nullptr);
    answer(*dialog);
  });
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
  const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
  for (const QString& line : info.split(u'\n')) {
    if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
  }
  return 0;
}

// What a text shows in ink: the text without any space.
QString InkOf(const QString& text) {
  QString ink;
  for (const QChar character : text) {
    if (!character.isSpace()) ink += character;
  }
  return ink;
}

QString InkOf(const std::u16string& text) {
  return InkOf(QString::fromStdU16String(text));
}

// The ink of one page.
QString PageInk(const QString& pdf, int page) {
  const QString number = QString::number(page);
  return InkOf(
      Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                        QStringLiteral("-l"), number, pdf, QStringLiteral("-")}));
}

// A printer that writes a PDF at the printers' resolution, as the desktop makes its printers.
std::unique_ptr<QPrinter> PdfPrinter(const QString& file = {}) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  if (!file.isEmpty()) printer->setOutputFileName(file);
  return printer;
}

// In a print dialog, the user chooses a PDF file (no printer here: it is the last of the list),
// then confirms or cancels.
void ChoosePdfFile(QWidget& dialog, const QString& pdf, bool confirm) {
  auto* print = qobject_cast<QPrintDialog*>(&dialog);
  QVERIFY(print != nullptr);
  auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
  auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename"));
  QVERIFY(printers != nullptr && file != nullptr);
  printers->setCurrentIndex(printers->count() - 1);
  file->setText(pdf);
  confirm ? print->accept() : print->reject();
}

// Counts the pages of the next print preview, then closes it.
void WhenPreviewOpensCountPages(int& count) {
  WhenDialogOpens([&count](QWidget& dialog) {
    QVERIFY(qobject_cast<QPrintPreviewDialog*>(&dialog) != nullptr);
    const auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    QVERIFY(pages != nullptr);
    count = pages->pageCount();
    qobject_cast<QDialog*>(&dialog)->reject();
  });
}

// The status line once a PDF is saved: what it holds, then its folder and name.
QString SavedMessage(const QString& what, const QString& folder, const QString& name) {
  return what + QStringLiteral("をPDFに保存しました。ファイルは「") +
         QDir::toNativeSeparators(folder) + QStringLiteral("」の「") + name +
         QStringLiteral("」です。");
}

// The word processor's documents are kept in a private folder of their own; the tests clear it.
void RemoveFolderOf(const QString& file) {
  QDir(QFileInfo(file).path()).removeRecursively();
}

std::u16string Lines(int count, std::u16string_view word) {
  std::u16string text;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) text += u"\r\n";
    text += word;
    text += QString::number(i).toStdU16String();
  }
  return text;
}

}  // namespace

// The Qt services of printing and transfer on their own and from the main window's menu, on the
// offscreen platform: their dialogs are answered as a user would.
class OutputServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void printerSetupDialogCancelOrConfirm_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("nominal: confirmed, the job is printed") << true;
    QTest::newRow("nominal: cancelled, nothing is printed") << false;
  }
  void printerSetupDialogCancelOrConfirm() {
    QFETCH(bool, confirm);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printer.pdf"));
    const auto qprinter = PdfPrinter(pdf);
    qprinter->setPageSize(QPageSize(QPageSize::A4));
    FontFaces faces;
    SystemPrinter printer(*qprinter, faces, [] { return nullptr; });

    bool pageRange = true;
    bool copies = true;
    WhenDialogOpens([&](QWidget& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      QVERIFY(print != nullptr);
      pageRange = print->testOption(QAbstractPrintDialog::PrintPageRange) ||
                  print->testOption(QAbstractPrintDialog::PrintSelection) ||
                  print->testOption(QAbstractPrintDialog::PrintCurrentPage);
      const auto* count = print->findChild<QSpinBox*>(QStringLiteral("copies"));
      copies = count != nullptr && !count->isHidden();
      ChoosePdfFile(dialog, pdf, confirm);
    });
    const PrintJob job =
        PrintJobFor(SheetKind::Normal, SheetSide::Problems, u"（１）　１　＋　２", 15);
    const PrintOutcome outcome = PrintSheet(printer, job).outcome;

    QVERIFY2(!pageRange, "the print-setup form offers no page range");
    QVERIFY2(!copies, "the print-setup form offers no copy count");
    QCOMPARE(outcome, confirm ? PrintOutcome::Printed : PrintOutcome::Cancelled);
    QCOMPARE(QFileInfo::exists(pdf), confirm);
    if (confirm) QCOMPARE(PageInk(pdf, 1), InkOf(job.text));
  }

  void pagesBreakOnlyWhereTheTextIsLonger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pages");
    // 15 points on A4: some fifty lines a page at full pitch.
    QTest::newRow("nominal: a text longer than a page goes on over further pages")
        << QString::fromStdU16String(Lines(120, u"行")) << 3;
    QTest::newRow("robustness: empty lines at the end make no further page")
        << QString::fromStdU16String(Lines(3, u"行") + std::u16string(400, u'\n'))
               .replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
        << 1;
  }
  void pagesBreakOnlyWhereTheTextIsLonger() {
    QFETCH(QString, text);
    QFETCH(int, pages);
    QTemporaryDir folder;
    FontFaces faces;
    PdfFolderPrinter printer(folder.path(), QPageSize(QPageSize::A4), faces);
    const PrintJob job{text.toStdU16String(), kProportionalGothic, 15};
    QCOMPARE(PrintSheet(printer, job).outcome, PrintOutcome::Printed);
    const QString pdf = folder.filePath(QStringLiteral("print-001.pdf"));
    QCOMPARE(PageCount(pdf), pages);
    QString ink;
    for (int page = 1; page <= pages; ++page) ink += PageInk(pdf, page);
    QCOMPARE(ink, InkOf(job.text));
  }

  void previewShowsBothSheets() {
    const auto qprinter = PdfPrinter();
    FontFaces faces;
    PrintPreviewDialog preview(*qprinter, faces, [] { return nullptr; });
    int pageCount = 0;
    WhenPreviewOpensCountPages(pageCount);
    const SheetPages sheets{PrintJobFor(SheetKind::Column, SheetSide::Problems, u"問題", 15),
                            PrintJobFor(SheetKind::Column, SheetSide::Answers, u"解答", 15)};
    QVERIFY(preview.Show(SheetsDocument(sheets)).Succeeded());
    QCOMPARE(pageCount, 2);
  }

  // The preview opens large, a whole page in view, and with the program's translations
  // its tool bar speaks Japanese, as do the file dialog and its overwrite question.
  void previewOpensReadableAndInJapanese() {
    QVERIFY(LoadJapaneseQtTranslations(*QCoreApplication::instance()));
    const auto qprinter = PdfPrinter();
    FontFaces faces;
    PrintPreviewDialog preview(*qprinter, faces, [] { return nullptr; });
    qreal zoom = 0;
    QSize size;
    QStringList tips;
    WhenDialogOpens([&](QWidget& dialog) {
      zoom = dialog.findChild<QPrintPreviewWidget*>()->zoomFactor();
      size = dialog.size();
      for (const QAction* action : dialog.findChildren<QAction*>()) tips << action->text();
      qobject_cast<QDialog*>(&dialog)->reject();
    });
    const SheetPages sheets{PrintJobFor(SheetKind::Normal, SheetSide::Problems, u"問題", 15),
                            PrintJobFor(SheetKind::Normal, SheetSide::Answers, u"解答", 15)};
    QVERIFY(preview.Show(SheetsDocument(sheets)).Succeeded());
    // A whole page in view at more than half its printed size (Qt's own start: about a third).
    QVERIFY2(zoom > 0.5, qPrintable(QString::number(zoom)));
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY(size.height() > available.height() / 2);
    QVERIFY2(tips.contains(QStringLiteral("ページ設定")), qPrintable(tips.join(u',')));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"),
             QStringLiteral("名前を付けて保存"));
    QVERIFY(
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .contains(QStringLiteral("置き換えますか")));
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("印刷"));
  }

  // "印刷" into a PDF file chosen in the print dialog: the job is drawn in memory and written
  // whole, or, on a disk that fails, the status line says what and where, and an earlier file of
  // that name stays as it was.
  void printingIntoAPdfFileIsWrittenWholeOrTold_data() {
    QTest::addColumn<bool>("diskFails");
    QTest::newRow("nominal: the file is written") << false;
    QTest::newRow("robustness: the disk is full") << true;
  }
  void printingIntoAPdfFileIsWrittenWholeOrTold() {
    QFETCH(bool, diskFails);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("印刷.pdf"));
    QFile earlier(pdf);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    const auto qprinter = PdfPrinter(pdf);
    FontFaces faces;
    const FailingDisk full(FailingDisk::At::Write);
    SystemPrinter printer(
        *qprinter, faces, [] { return nullptr; }, diskFails ? full : DiskBytes());
    DesktopSession session(1, std::nullopt, PlatformServices{.printer = &printer});
    session.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    session.Click(main_window::kNormalWindow, main_window::kNext);
    WhenDialogOpens([&](QWidget& dialog) { ChoosePdfFile(dialog, pdf, true); });
    session.Click(main_window::kNormalWindow, main_window::kPrintProblems);

    const QString status = session.Window(main_window::kNormalWindow)->StatusLine()->text();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"印刷.pdf"});
    if (diskFails) {
      QCOMPARE(status, QStringLiteral("PDFに印刷できませんでした（") +
                           QDir::toNativeSeparators(pdf) +
                           QStringLiteral("：空き容量が足りません）。"));
      QFile kept(pdf);
      QVERIFY(kept.open(QIODevice::ReadOnly));
      QCOMPARE(kept.readAll(), QByteArray("earlier"));
    } else {
      QCOMPARE(status, QString());
      const Form& window = *session.FormOf(main_window::kNormalWindow);
      QCOMPARE(PageInk(pdf, 1), InkOf(window.Find(main_window::kProblemSheet)->text));
    }
  }

  // From the main window's menu: the problem sheet on page 1, the answer sheet on page 2, each
  // as the box shows it; no file chosen is a cancel that says nothing.
  void pdfFromTheMenuHoldsBothSheets() {
    QTemporaryDir folder;
    QString chosen;
    FontFaces faces;
    QString proposed;
    PdfFileExport pdf(
        faces, [] { return nullptr; },
        [&](QWidget*, const QString& name) {
          proposed = name;
          return chosen;
        });
    DesktopSession session(1, std::nullopt, PlatformServices{.pdf = &pdf});
    session.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    session.Click(main_window::kNormalWindow, main_window::kNext);
    session.Click(main_window::kNormalWindow, main_window::kNext);
    session.Retype(main_window::kNormalWindow, main_window::kAnswerSheet,
                   QStringLiteral("先生のメモ"));

    session.Click(main_window::kNormalWindow, main_window::kSavePdf);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(session.Window(main_window::kNormalWindow)->StatusLine()->text(), QString());

    chosen = folder.filePath(QStringLiteral("宿題"));
    session.Click(main_window::kNormalWindow, main_window::kSavePdf);
    const QString file = chosen + QStringLiteral(".pdf");
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(session.Window(main_window::kNormalWindow)->StatusLine()->text(),
             SavedMessage(QStringLiteral("問題と解答"), folder.path(), QStringLiteral("宿題.pdf")));
    QCOMPARE(PageCount(file), 2);
    const Form& window = *session.FormOf(main_window::kNormalWindow);
    QCOMPARE(PageInk(file, 1), InkOf(window.Find(main_window::kProblemSheet)->text));
    QCOMPARE(PageInk(file, 2), QStringLiteral("先生のメモ"));
    QCOMPARE(proposed, QStringLiteral("プリント"));
  }

  // "筆算の解答" from the column window's menu: the key of the sheet the program made, saved as a
  // PDF of its own and shown in the preview; its mark choices tick and untick on the real menu.
  void keyFromTheMenuSavesAndPreviews() {
    QTemporaryDir folder;
    FontFaces faces;
    QString proposed;
    PdfFileExport pdf(
        faces, [] { return nullptr; },
        [&](QWidget*, const QString& name) {
          proposed = name;
          return folder.filePath(QStringLiteral("解答"));
        });
    const auto qprinter = PdfPrinter();
    PrintPreviewDialog preview(*qprinter, faces, [] { return nullptr; });
    DesktopSession session(1, std::nullopt, PlatformServices{.pdf = &pdf, .preview = &preview});
    session.Click(settings_dialog::kNormalDialog, settings_dialog::kSwitchKind);
    session.Click(settings_dialog::kColumnDialog, settings_dialog::kDone);
    for (int press = 0; press < 4; ++press) {
      session.Click(main_window::kColumnWindow, main_window::kNext);
    }
    session.Retype(main_window::kColumnWindow, main_window::kProblemSheet,
                   QStringLiteral("先生のメモ"));

    session.Click(main_window::kColumnWindow, main_window::kSaveKey);
    const QString file = folder.filePath(QStringLiteral("解答.pdf"));
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(session.Window(main_window::kColumnWindow)->StatusLine()->text(),
             SavedMessage(QStringLiteral("筆算の解答"), folder.path(), QStringLiteral("解答.pdf")));
    QCOMPARE(PageCount(file), 1);
    const QString ink = PageInk(file, 1);
    QVERIFY2(ink.startsWith(QStringLiteral("宿題－解答－")), qPrintable(ink));
    for (const char16_t* number : {u"（１）", u"（２）", u"（３）", u"（４）"}) {
      QVERIFY2(ink.contains(QString::fromStdU16String(number)), qPrintable(ink));
    }
    QVERIFY2(!ink.contains(QStringLiteral("先生のメモ")), "the key is not made from the box");
    QCOMPARE(proposed, QStringLiteral("宿　題　筆算の解答"));

    int pageCount = 0;
    WhenPreviewOpensCountPages(pageCount);
    session.Click(main_window::kColumnWindow, main_window::kPreviewKey);
    QCOMPARE(pageCount, 1);

    QAction* carries = session.Action(main_window::kColumnWindow, main_window::kCarryMarks);
    QVERIFY(carries != nullptr && carries->isCheckable() && carries->isChecked());
    session.Click(main_window::kColumnWindow, main_window::kCarryMarks);
    QVERIFY(!carries->isChecked());
    QVERIFY(!session.FormOf(main_window::kColumnWindow)->At(main_window::kCarryMarks).value);
  }

  // "Wordへ転送" in the desktop program: the system clipboard's old text is gone and the box text
  // is there, and the document holds it.
  void transferFromTheMenuFillsTheSystemClipboard() {
    QTemporaryDir folder;
    FontFaces faces;
    SystemClipboard clipboard;
    DocumentFolder documents(folder.path(), faces);
    DesktopSession session(1, std::nullopt,
                           PlatformServices{.clipboard = &clipboard, .documents = &documents});
    QGuiApplication::clipboard()->setText(QStringLiteral("前の内容"));
    session.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    session.Click(main_window::kNormalWindow, main_window::kNext);
    session.Click(main_window::kNormalWindow, main_window::kTransferProblems);
    const QString box = QString::fromStdU16String(
        session.FormOf(main_window::kNormalWindow)->Find(main_window::kProblemSheet)->text);
    QCOMPARE(QGuiApplication::clipboard()->text(), box);
    QCOMPARE(session.Window(main_window::kNormalWindow)->StatusLine()->text(),
             QStringLiteral("問題を新しい文書にしてワープロに渡しました。"));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("document-001.odt"))));
  }

  void wordProcessorGetsANewPrivateDocumentEachTime() {
    FontFaces faces;
    SystemClipboard clipboard;
    QList<QUrl> opened;
    QStringList kept;
    {
      WordProcessorSink sink(faces, [&](const QUrl& url) {
        opened.push_back(url);
        return true;
      });
      for (const char16_t* text : {u"一枚目", u"二枚目"}) {
        const ServiceResult result =
            TransferSheet(clipboard, sink, SheetKind::Normal, SheetSide::Problems, text);
        QVERIFY(result.Succeeded());
        kept.push_back(sink.LatestFile());
        // The desktop takes the file even where nothing opens it: the user is told where it is.
        QVERIFY(QString::fromStdU16String(result.message)
                    .contains(QDir::toNativeSeparators(sink.LatestFile())));
      }
    }
    QCOMPARE(opened.size(), 2);
    QVERIFY(opened[0] != opened[1]);
    for (int i = 0; i < 2; ++i) {
      QVERIFY(opened[i].isLocalFile());
      QCOMPARE(opened[i].toLocalFile(), kept[i]);
      // Still there after the program let go, for the word processor that has it open; in a
      // folder only the user can enter.
      QVERIFY(QFileInfo::exists(kept[i]));
      const QFileInfo folder(QFileInfo(kept[i]).path());
      QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup |
                                       QFile::ExeOther | QFile::WriteGroup | QFile::WriteOther),
               QFile::Permissions());
      RemoveFolderOf(kept[i]);
    }
  }

  void noProgramToOpenTheDocumentIsToldInJapanese() {
    FontFaces faces;
    SystemClipboard clipboard;
    WordProcessorSink sink(faces, [](const QUrl&) { return false; });
    const ServiceResult result =
        TransferSheet(clipboard, sink, SheetKind::Column, SheetSide::Problems, u"筆算");
    QCOMPARE(result.outcome, ServiceResult::Outcome::Failed);
    const QString message = QString::fromStdU16String(result.message);
    QVERIFY2(message.contains(QStringLiteral("文書を開けるワープロが見つかりません")),
             qPrintable(message));
    // The document is written all the same, and the message says where.
    QVERIFY(message.contains(QDir::toNativeSeparators(sink.LatestFile())));
    QVERIFY(QFileInfo::exists(sink.LatestFile()));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("筆算"));
    RemoveFolderOf(sink.LatestFile());
  }

  // Other platforms lay pages out on the paper of a PDF file as the toolkit-free code gives it:
  // the desktop's PDF writer must give the same, or their pages would differ.
  void pdfPaperIsThePdfWritersPaper() {
    for (const PaperSize size : {PaperSize::A4, PaperSize::B5}) {
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      QPdfWriter writer(&buffer);
      writer.setResolution(1200);
      writer.setPageSize(QPageSize(size == PaperSize::B5 ? QPageSize::JisB5 : QPageSize::A4));
      const Paper drawn = PaperOf(writer);
      const Paper designed = PdfPaper(size);
      QCOMPARE(drawn.width, designed.width);
      QCOMPARE(drawn.height, designed.height);
      QCOMPARE(drawn.leastLeft + drawn.leastTop + drawn.leastRight + drawn.leastBottom, 0.0);
    }
  }
};

TAVIMO_QT_SUITE(OutputServicesTest);

}  // namespace tavimo

#include "output_services_test.moc"

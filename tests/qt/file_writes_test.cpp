#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <optional>

#include "desktop_session.h"
#include "environment.h"
#include "failing_disk.h"
#include "output/transfer_sheet.h"
#include "qt/documents/system_clipboard.h"
#include "qt/documents/transfer_folders.h"
#include "qt/documents/word_processor_sink.h"
#include "qt/files/numbered_folder.h"
#include "qt/files/whole_file.h"
#include "qt/printing/pdf_file_export.h"
#include "suite_registry.h"

namespace tavimo {

namespace {

using Outcome = FileWriteResult::Outcome;

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// Every name in the folder, hidden ones (a temporary file left behind) too.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What a name in the folder is before a file is written to it.
enum class Before { Nothing, File, Link, Fifo, Folder };

void Make(Before before, const QString& path, const QString& outside) {
  switch (before) {
    case Before::Nothing:
      break;
    case Before::File:
      Write(path, "earlier");
      break;
    case Before::Link:
      QVERIFY(QFile::link(outside, path));
      break;
    case Before::Fifo:
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
      break;
    case Before::Folder:
      QVERIFY(QDir().mkdir(path));
      break;
  }
}

void SetChanged(const QString& path, std::chrono::seconds ago) {
  const timespec when{time(nullptr) - ago.count(), 0};
  const timespec times[2] = {when, when};
  QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// A 64 KB tmpfs, when the tests run as root and may mount one.
class SmallDisk {
 public:
  explicit SmallDisk(const QString& at) : at_(at) {
    if (geteuid() != 0) return;
    mounted_ = QProcess::execute(QStringLiteral("mount"),
                                 {"-t", "tmpfs", "-o", "size=64k", "tmpfs", at}) == 0;
  }
  // Takes every byte still free.
  void Fill() {
    QFile filler(QDir(at_).filePath(QStringLiteral("filler")));
    if (filler.open(QIODevice::WriteOnly)) filler.write(QByteArray(64 * 1024, 'x'));
  }
  ~SmallDisk() {
    if (mounted_) QProcess::execute(QStringLiteral("umount"), {at_});
  }
  bool Mounted() const { return mounted_; }

 private:
  QString at_;
  bool mounted_ = false;
};

}  // namespace

// Files written whole or not at all, names already there never touched, and what the user is told
// when the disk fails: the checked writer itself, the numbered folders of the driver, "PDFに保存…"
// and "Wordへ転送" on a failing disk, and the transfer folders that a start of the program clears.
class FileWritesTest : public QObject {
  Q_OBJECT

 private slots:
  void writesWholeOrNotAtAll_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("disk");  // -1 the real disk, -2 a sync that fails, else bytes taken
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("after");  // what the name holds afterwards
    const auto row = [](const char* name, Before before, bool replace, int disk, Outcome outcome,
                        QByteArray after) {
      QTest::newRow(name) << int(before) << replace << disk << int(outcome) << after;
    };
    row("nominal: a new name", Before::Nothing, false, -1, Outcome::Written, "new bytes");
    row("nominal: the user's file is replaced", Before::File, true, -1, Outcome::Written,
        "new bytes");
    row("robustness: an earlier file is kept", Before::File, false, -1, Outcome::NameTaken,
        "earlier");
    row("robustness: a link is not followed", Before::Link, false, -1, Outcome::NameTaken,
        "outside");
    row("robustness: a FIFO is never opened", Before::Fifo, false, -1, Outcome::NameTaken, "");
    row("robustness: a folder is left alone", Before::Folder, false, -1, Outcome::NameTaken, "");
    row("robustness: full before the first byte", Before::Nothing, false, 0, Outcome::Failed, "");
    row("robustness: full halfway, the user's file stays", Before::File, true, 4, Outcome::Failed,
        "earlier");
    row("robustness: the sync fails", Before::Nothing, true, -2, Outcome::Failed, "");
  }
  void writesWholeOrNotAtAll() {
    QFETCH(int, before);
    QFETCH(bool, replace);
    QFETCH(int, disk);
    QFETCH(int, outcome);
    QFETCH(QByteArray, after);
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("out"));
    const QString outside = scratch.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkdir(folder));
    Write(outside, "outside");
    const QString path = QDir(folder).filePath(QStringLiteral("sheet.pdf"));
    Make(Before(before), path, outside);
    const QStringList names = Entries(folder);

    const std::optional<FailingDisk> failing =
        disk == -1 ? std::nullopt
                   : std::optional<FailingDisk>(
                         disk == -2 ? FailingDisk(FailingDisk::At::Sync)
                                    : FailingDisk(FailingDisk::At::Write, std::size_t(disk)));
    const FileWriteResult result =
        WriteFileWhole(path, "new bytes", replace ? ExistingName::Replace : ExistingName::Keep,
                       failing ? static_cast<const FileBytes&>(*failing) : DiskBytes());

    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.reason.empty(), outcome == int(Outcome::Written));
    QCOMPARE(Entries(folder), outcome == int(Outcome::Written) ? QStringList{"sheet.pdf"} : names);
    if (!after.isEmpty()) QCOMPARE(Read(path), after);
    QCOMPARE(Read(outside), QByteArray("outside"));
    if (Before(before) == Before::Link) QVERIFY(QFileInfo(path).isSymLink());
  }

  // Numbers are taken from the folder when the first job comes; a name that appears after that
  // is skipped, and a job's files keep one number.
  void numberingSkipsANameThatAppearsMeanwhile() {
    QTemporaryDir folder;
    NumberedFolder jobs(folder.path(), QStringLiteral("print-"),
                        {QStringLiteral(".pdf"), QStringLiteral(".txt")});
    Write(folder.filePath(QStringLiteral("print-002.txt")), "someone else's");
    QVERIFY(jobs.Write({{QStringLiteral(".pdf"), "job 1"}}).Succeeded());
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("print-002.txt")),
                        folder.filePath(QStringLiteral("print-004.pdf"))));
    QVERIFY(jobs.Write({{QStringLiteral(".pdf"), "job 2"}}).Succeeded());
    Write(folder.filePath(QStringLiteral("print-006.txt")), "meanwhile");
    QVERIFY(jobs.Write({{QStringLiteral(".pdf"), "job 3"}, {QStringLiteral(".txt"), "text 3"}})
                .Succeeded());
    QCOMPARE(Entries(folder.path()),
             (QStringList{"print-002.txt", "print-003.pdf", "print-004.pdf", "print-005.pdf",
                          "print-006.txt", "print-007.pdf", "print-007.txt"}));
    QCOMPARE(Read(folder.filePath(QStringLiteral("print-003.pdf"))), QByteArray("job 1"));
    QCOMPARE(Read(folder.filePath(QStringLiteral("print-005.pdf"))), QByteArray("job 2"));
    QCOMPARE(Read(folder.filePath(QStringLiteral("print-006.txt"))), QByteArray("meanwhile"));
    QCOMPARE(Read(folder.filePath(QStringLiteral("print-007.txt"))), QByteArray("text 3"));
    QCOMPARE(Read(folder.filePath(QStringLiteral("print-002.txt"))), QByteArray("someone else's"));
  }

  // "PDFに保存…" and "Wordへ転送" on a disk that fails: one message says what failed and where,
  // no file is left (an earlier PDF of the chosen name stays as it was), and the sheets and the
  // state are as they were.
  void failedSavesAndTransfersSaySoAndLeaveNoFile_data() {
    QTest::addColumn<int>("disk");  // as above; -3 a small tmpfs, when root may mount one
    QTest::addColumn<QString>("reason");
    QTest::newRow("robustness: full before the first byte") << 0 << "空き容量が足りません";
    QTest::newRow("robustness: full after a kilobyte") << 1024 << "空き容量が足りません";
    QTest::newRow("robustness: the sync fails") << -2 << "装置に書き込めません";
    QTest::newRow("robustness: a small tmpfs fills up") << -3 << "空き容量が足りません";
  }
  void failedSavesAndTransfersSaySoAndLeaveNoFile() {
    QFETCH(int, disk);
    QFETCH(QString, reason);
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkdir(folder));
    std::optional<SmallDisk> small;
    if (disk == -3) {
      small.emplace(folder);
      if (!small->Mounted()) QSKIP("mounting a small tmpfs needs root, and mount to allow it");
    }
    const FailingDisk failing = disk == -2 ? FailingDisk(FailingDisk::At::Sync)
                                           : FailingDisk(FailingDisk::At::Write, std::size_t(disk));
    const FileBytes& bytes = disk == -3 ? DiskBytes() : failing;
    const QString chosen = QDir(folder).filePath(QStringLiteral("宿題.pdf"));
    Write(chosen, "earlier");
    if (small) small->Fill();
    const QStringList names = Entries(folder);
    // The transfer's private folders go where TMPDIR says.
    const Environment tmpdir("TMPDIR", QFile::encodeName(folder));

    FontFaces faces;
    PdfFileExport pdf(
        faces, [] { return nullptr; }, [&](QWidget*, const QString&) { return chosen; }, {}, bytes);
    SystemClipboard clipboard;
    int opened = 0;
    WordProcessorSink wordProcessor(
        faces,
        [&](const QUrl&) {
          ++opened;
          return true;
        },
        bytes);
    DesktopSession session(
        1, std::nullopt,
        PlatformServices{.clipboard = &clipboard, .documents = &wordProcessor, .pdf = &pdf});
    session.Click(settings_dialog::kNormalDialog, settings_dialog::kDone);
    session.Click(main_window::kNormalWindow, main_window::kNext);
    const WorksheetState state = session.app.State();
    const Form& window = *session.FormOf(main_window::kNormalWindow);
    const std::u16string problems = window.Find(main_window::kProblemSheet)->text;
    const std::u16string answers = window.Find(main_window::kAnswerSheet)->text;
    const auto statusLine = [&] {
      return QString::fromStdU16String(window.Find(main_window::kStatusLine)->text);
    };

    session.Click(main_window::kNormalWindow, main_window::kSavePdf);
    QCOMPARE(statusLine(), QStringLiteral("PDFに保存できませんでした（") +
                               QDir::toNativeSeparators(chosen) + QStringLiteral("：") + reason +
                               QStringLiteral("）。"));
    QCOMPARE(Entries(folder), names);
    QCOMPARE(Read(chosen), QByteArray("earlier"));

    session.Click(main_window::kNormalWindow, main_window::kTransferProblems);
    const QString message = statusLine();
    QVERIFY2(message.startsWith(QStringLiteral("ワープロへ転送できませんでした")),
             qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(folder)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(Entries(folder), names);
    QCOMPARE(opened, 0);

    QCOMPARE(session.app.State(), state);
    QCOMPARE(window.Find(main_window::kProblemSheet)->text, problems);
    QCOMPARE(window.Find(main_window::kAnswerSheet)->text, answers);
  }

  // At start-up, this user's own transfer folders last changed a day ago or more go; nothing
  // else in the folder does, and no link is followed.
  void oldTransferFoldersAreClearedAway() {
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    const auto at = [&](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    constexpr std::chrono::seconds kDayAndMore = std::chrono::hours(25);
    constexpr std::chrono::seconds kHourAgo = std::chrono::hours(1);
    Write(elsewhere.filePath(QStringLiteral("keep.odt")), "elsewhere");
    struct Entry {
      const char* name;
      bool folder;
      std::chrono::seconds age;
      bool removed;
    };
    const Entry entries[] = {
        {"tavimo-Ab3_x9", true, kDayAndMore, true},    // ours, old
        {"tavimo-Young1", true, kHourAgo, false},      // ours, still in use
        {"tavimo-short", true, kDayAndMore, false},    // not our name
        {"tavimo-Ab3x9Z1", true, kDayAndMore, false},  // not our name
        {"other-Ab3x9Z", true, kDayAndMore, false},    // not our name
        {"tavimo-File12", false, kDayAndMore, false},  // a file, not a folder
    };
    for (const Entry& entry : entries) {
      if (entry.folder) {
        QVERIFY(QDir().mkdir(at(entry.name)));
        Write(QDir(at(entry.name)).filePath(QStringLiteral("tavimo.odt")), "document");
      } else {
        Write(at(entry.name), "a file");
      }
      SetChanged(at(entry.name), entry.age);
    }
    // An old folder of ours holding a link out: the folder goes, what the link points to stays.
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("keep.odt")),
                        QDir(at("tavimo-Ab3_x9")).filePath(QStringLiteral("link.odt"))));
    SetChanged(at("tavimo-Ab3_x9"), kDayAndMore);
    // A link of our name to an old folder elsewhere: neither followed nor removed.
    QVERIFY(QFile::link(elsewhere.path(), at("tavimo-Link99")));
    SetChanged(elsewhere.path(), kDayAndMore);
    SetChanged(at("tavimo-Link99"), kDayAndMore);
    // Another user's folder, where the tests run as root and can give one away.
    const bool otherUser = geteuid() == 0;
    if (otherUser) {
      QVERIFY(QDir().mkdir(at("tavimo-Other1")));
      QCOMPARE(chown(QFile::encodeName(at("tavimo-Other1")).constData(), 65534, 65534), 0);
      SetChanged(at("tavimo-Other1"), kDayAndMore);
    }

    QCOMPARE(RemoveOldTransferFolders(root.path(), QDateTime::currentDateTimeUtc()), 1);
    for (const Entry& entry : entries) {
      QVERIFY2(QFileInfo::exists(at(entry.name)) != entry.removed, entry.name);
    }
    QVERIFY(QFileInfo(at("tavimo-Link99")).isSymLink());
    QCOMPARE(Read(elsewhere.filePath(QStringLiteral("keep.odt"))), QByteArray("elsewhere"));
    if (otherUser) QVERIFY(QFileInfo::exists(at("tavimo-Other1")));
  }

  // A TMPDIR that names no folder: the transfer goes into the user's runtime folder instead of
  // the current one.
  void transfersWithoutATemporaryFolderGoToTheRuntimeFolder() {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Environment tmpdir("TMPDIR", "/nonexistent/tavimo-test");
    const Environment xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCOMPARE(TransferFoldersRoot(), runtime.path());
    FontFaces faces;
    SystemClipboard clipboard;
    WordProcessorSink sink(faces, [](const QUrl&) { return true; });
    QVERIFY(TransferSheet(clipboard, sink, SheetKind::Normal, SheetSide::Problems, u"一枚目")
                .Succeeded());
    QVERIFY2(sink.LatestFile().startsWith(runtime.path() + QStringLiteral("/tavimo-")),
             qPrintable(sink.LatestFile()));
  }
};

TAVIMO_QT_SUITE(FileWritesTest);

}  // namespace tavimo

#include "file_writes_test.moc"

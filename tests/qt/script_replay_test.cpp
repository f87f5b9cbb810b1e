/*
 * Checks that playing each driver script through the Qt desktop session gives the same dump text
 * and the same stop as the headless driver's RunScript, and that launch arguments parse to either
 * options or an error message. Each script is read twice: once into RunScript with the driver's
 * own output objects, and once into PlayScript on a DesktopSession whose PlatformServices are
 * wired to the same kind of clipboard, counting printer and document sink. The stage's record
 * callback reads the counts from those objects. Both runs take the seed from the script's own seed
 * line, so every random choice can match.
 */
#include <QDir>
#include <QFile>
#include <QTest>
#include <fstream>
#include <sstream>

#include "cli/driver.h"
#include "cli/driver_services.h"
#include "desktop_session.h"
#include "qt/launch/launch_options.h"
#include "script/script_player.h"
#include "suite_registry.h"

namespace tavimo {

namespace {

// The seed a driver script asks for in its "#! seed N" line; 1 by default.
std::uint64_t SeedOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 1;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    // The first matching line wins, and mid(8) skips the eight characters of "#! seed ", so "#!
    // seed 42" gives 42. A value that does not parse makes toULongLong return 0, so such a script
    // runs with seed 0, not 1.
    if (line.startsWith(QLatin1String("#! seed "))) return line.mid(8).toULongLong();
  }
  return 1;
}

}  // namespace

// The desktop program and the headless driver play the same forms: every driver script, played on
// the Qt windows, must leave the same dumps and stop at the same error.
class ScriptReplayTest : public QObject {
  Q_OBJECT

 private slots:
  // Adds one row per *.tavimo file, named by the file name, in name order within each folder, with
  // the driver folder first.
  void replaysLikeTheDriver_data() {
    QTest::addColumn<QString>("path");
    for (const QString& folder :
         {QStringLiteral(TAVIMO_DRIVER_SCRIPTS), QStringLiteral(TAVIMO_EXAMPLE_SCRIPTS)}) {
      const QDir scripts(folder);
      for (const QString& name : scripts.entryList({"*.tavimo"}, QDir::Files, QDir::Name)) {
        QTest::newRow(qPrintable(name)) << scripts.filePath(name);
      }
    }
  }
  void replaysLikeTheDriver() {
    QFETCH(QString, path);
    const std::uint64_t seed = SeedOf(path);

    // Binary mode keeps the bytes untranslated on platforms that convert line endings in text
    // mode, so both players read the same input.
    std::ifstream driverScript(path.toStdString(), std::ios::binary);
    std::ostringstream driverDumps, driverErrors;
    DriverOptions options;
    options.seed = seed;
    // A nonzero status means the driver stopped with an error, and its message went to
    // driverErrors.
    const int status = RunScript(driverScript, driverDumps, driverErrors, options);

    // The driver's own stand-ins for printer, clipboard, word processor and file dialog.
    MemoryClipboard clipboard;
    OutputTally printed, documents;
    CountingPrinter printer(std::make_unique<CancellingPrinter>(), printed);
    CountingDocumentSink sink(std::make_unique<MemoryDocumentSink>(), documents);
    AnsweringFileChooser files("");
    // The one CountingPrinter serves as both printer and documentPrinter, so output of either kind
    // adds to printed.made.
    DesktopSession session(seed, std::nullopt,
                           PlatformServices{.printer = &printer,
                                            .clipboard = &clipboard,
                                            .documents = &sink,
                                            .documentPrinter = &printer,
                                            .files = &files});
    // The script is opened a second time because RunScript has already read the first stream to
    // its end.
    std::ifstream replayScript(path.toStdString(), std::ios::binary);
    std::ostringstream replayDumps;
    // Each time the stage calls it, the lambda returns the clipboard text and the counts of
    // printed and written documents at that moment.
    ScriptStage stage{session.app, session.windows, replayDumps, [&] {
                        return OutputRecord{clipboard.Text(), printed.made, documents.made};
                      }};
    const auto stop = PlayScript(replayScript, stage);
    DesktopSession::Settle();

    // The dumps must match byte for byte.
    QCOMPARE(replayDumps.str(), driverDumps.str());
    QCOMPARE(stop.has_value(), status != 0);
    // The driver's error text ends with a newline and the stop reason has none, so one is added
    // before comparing.
    if (stop) QCOMPARE(stop->reason + "\n", driverErrors.str());
    // The session must have counted exactly one ending if the application has ended, and none
    // otherwise.
    QCOMPARE(session.endings, session.app.HasEnded() ? 1 : 0);
  }

  // --replay of a folder, or of a script that fails while it is read, stops with the reason
  // instead of running as an empty script.
  void aScriptThatCannotBeReadStopsTheReplay() {
    DesktopSession session(1);
    // Opening a directory as a file stream leaves a stream whose reads fail, which must show up as
    // UnreadableScript.
    std::ifstream folder(TAVIMO_DRIVER_SCRIPTS, std::ios::binary);
    std::ostringstream dumps;
    ScriptStage stage{session.app, session.windows, dumps, {}};
    const auto stop = PlayScript(folder, stage);
    QVERIFY(stop.has_value());
    QCOMPARE(stop->cause, ScriptStop::Cause::UnreadableScript);
    // The stop must come before anything is dumped.
    QCOMPARE(dumps.str(), std::string());
  }

  // The error column, when not empty, makes the row a failure case; otherwise replay and
  // screenshot give the expected option values.
  void launchOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("replay");
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("nominal: none") << QStringList{"tavimo"} << ""
                                   << ""
                                   << "";
    QTest::newRow("nominal: all") << QStringList{"tavimo",   "--seed",       "5",    "--replay",
                                                 "a.tavimo", "--screenshot", "a.png"}
                                  << ""
                                  << "a.tavimo"
                                  << "a.png";
    QTest::newRow("robustness: value missing")
        << QStringList{"tavimo", "--replay"} << "Missing value after '--replay'."
        << ""
        << "";
    QTest::newRow("robustness: seed not a number")
        << QStringList{"tavimo", "--seed", "x"} << "--seed takes a whole number from 0 to 2^64 - 1"
        << ""
        << "";
    QTest::newRow("robustness: unknown option")
        << QStringList{"tavimo", "--helpme"} << "Unknown option 'helpme'."
        << ""
        << "";
    QTest::newRow("robustness: a file given without an option")
        << QStringList{"tavimo", "a.tavimo"} << "unexpected argument 'a.tavimo'"
        << ""
        << "";
  }
  void launchOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QString, replay);
    QFETCH(QString, screenshot);
    const auto parsed = ParseLaunchOptions(arguments);
    // In a failure row, the parse must hold exactly the expected message and nothing else is
    // checked.
    if (!error.isEmpty()) {
      QVERIFY(std::holds_alternative<std::string>(parsed));
      QCOMPARE(QString::fromStdString(std::get<std::string>(parsed)), error);
      return;
    }
    QVERIFY(std::holds_alternative<LaunchOptions>(parsed));
    const auto& options = std::get<LaunchOptions>(parsed);
    QCOMPARE(options.replay, replay);
    QCOMPARE(options.screenshot, screenshot);
    // Only whether a seed is set is checked: it must be set exactly when "--seed" appears among
    // the arguments.
    QCOMPARE(options.seed.has_value(), arguments.contains(QStringLiteral("--seed")));
  }
};

TAVIMO_QT_SUITE(ScriptReplayTest);

}  // namespace tavimo

#include "script_replay_test.moc"

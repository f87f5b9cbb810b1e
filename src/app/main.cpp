#include <QApplication>
#include <QFile>
#include <QScreen>
#include <fstream>
#include <iostream>
#include <variant>

#include "core/random_source.h"
#include "qt/documents/transfer_folders.h"
#include "qt/launch/desktop_services.h"
#include "qt/launch/launch_options.h"
#include "qt/launch/qt_translations.h"
#include "qt/launch/quiet_qt.h"
#include "qt/launch/screen_capture.h"
#include "qt/windows/program_icon.h"
#include "qt/windows/twips.h"
#include "qt/windows/window_set.h"
#include "script/message_text.h"
#include "script/script_player.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  tavimo::KeepQtNoiseOffStandardError();
  // Asked for its usage or its version, the program answers without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const auto answer = tavimo::AnswerWithoutStarting(arguments)) {
    std::cout << *answer;
    return 0;
  }
  QApplication qtApplication(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavimo"));
  // The program ends by its own rules (終了, or a main window's close box), never because Qt saw
  // its last window go while the other kind of sheet was being opened.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(tavimo::ProgramIcon());
  tavimo::LoadJapaneseQtTranslations(qtApplication);

  const auto parsed = tavimo::ParseLaunchOptions(QCoreApplication::arguments());
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "tavimo: " << *error << '\n';
    return 2;
  }
  const auto& options = std::get<tavimo::LaunchOptions>(parsed);

  tavimo::RunRandom random(options.seed);
  tavimo::DesktopServices services(options.openFile);
  tavimo::Application application(random.Source(),
                                  tavimo::ScreenInTwips(*QGuiApplication::primaryScreen()),
                                  services.Services());
  application.Start();
  tavimo::WindowSet windows(application, [] { QCoreApplication::quit(); });

  if (!options.replay.isEmpty()) {
    std::ifstream script(QFile::encodeName(options.replay).toStdString(), std::ios::binary);
    if (!script) {
      std::cerr << "tavimo: cannot read '" << tavimo::ShownInMessage(options.replay.toStdString())
                << "'\n";
      return 2;
    }
    tavimo::ScriptStage stage{application, windows, std::cout, {}};
    if (const auto stop = tavimo::PlayScript(script, stage)) {
      std::cerr << "tavimo: " << stop->reason << '\n';
      return stop->cause == tavimo::ScriptStop::Cause::LostDump ? 1 : 2;
    }
    if (!std::cout.flush()) {
      std::cerr << "tavimo: cannot write the dumps\n";
      return 1;
    }
  }
  windows.Sync();
  if (application.HasEnded()) return 0;
  if (options.quitWhenShown) tavimo::WhenShown([] { QCoreApplication::exit(0); });
  if (!options.screenshot.isEmpty()) {
    tavimo::CaptureScreenWhenSettled(options.screenshot, [](bool saved) {
      if (!saved) std::cerr << "tavimo: cannot save the screenshot\n";
      QCoreApplication::exit(saved ? 0 : 1);
    });
  }
  // Documents handed to the word processor a day ago or more have been read or saved by now.
  tavimo::RemoveOldTransferFolders(tavimo::TransferFoldersRoot(), QDateTime::currentDateTimeUtc());
  return QApplication::exec();
}

#include <QApplication>
#include <QScreen>
#include <fstream>
#include <iostream>
#include <memory>
#include <variant>

#include "qt/desktop_services.h"
#include "qt/launch_options.h"
#include "qt/screen_capture.h"
#include "qt/script_replay.h"
#include "qt/twips.h"
#include "qt/window_set.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavimo"));
  // The program ends by its own rules (終了, or a main window's close box), never because Qt saw
  // its last window go while the other kind of sheet was being opened.
  QApplication::setQuitOnLastWindowClosed(false);

  const auto parsed = tavimo::ParseLaunchOptions(QCoreApplication::arguments());
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "tavimo: " << *error << '\n';
    return 2;
  }
  const auto& options = std::get<tavimo::LaunchOptions>(parsed);

  // A seed makes a scripted session repeat itself: the clock becomes a counter, as in the driver.
  std::unique_ptr<tavimo::Clock> clock;
  if (options.seed) {
    clock = std::make_unique<tavimo::CountingClock>();
  } else {
    clock = std::make_unique<tavimo::SystemClock>();
  }
  tavimo::RandomSource random(*clock, options.seed.value_or(tavimo::UnpredictableSeed()));
  tavimo::DesktopServices services;
  tavimo::Application application(random, tavimo::ScreenInTwips(*QGuiApplication::primaryScreen()),
                                  services.Services());
  application.Start();
  tavimo::WindowSet windows(application, [] { QCoreApplication::quit(); });

  if (!options.replay.isEmpty()) {
    std::ifstream script(options.replay.toStdString(), std::ios::binary);
    if (!script) {
      std::cerr << "tavimo: cannot read " << options.replay.toStdString() << '\n';
      return 2;
    }
    if (auto error = tavimo::ReplayScript(script, windows, std::cout)) {
      std::cerr << "tavimo: " << *error << '\n';
      return 2;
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
  return QApplication::exec();
}

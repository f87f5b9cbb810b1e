#include "qt/launch/launch_options.h"

#include <QCommandLineParser>

namespace tavimo {

std::variant<LaunchOptions, std::string> ParseLaunchOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
  const QCommandLineOption replay(QStringLiteral("replay"), QString(), QStringLiteral("SCRIPT"));
  const QCommandLineOption screenshot(QStringLiteral("screenshot"), QString(),
                                      QStringLiteral("FILE"));
  const QCommandLineOption quitWhenShown(QStringLiteral("quit-when-shown"));
  const QCommandLineOption openFile(QStringLiteral("open-file"), QString(), QStringLiteral("FILE"));
  parser.addOptions({seed, replay, screenshot, quitWhenShown, openFile});
  if (!parser.parse(arguments)) return parser.errorText().toStdString();
  if (!parser.positionalArguments().isEmpty()) {
    return "unexpected argument '" + parser.positionalArguments().first().toStdString() + "'";
  }

  LaunchOptions options;
  if (parser.isSet(seed)) {
    bool ok = false;
    const qulonglong value = parser.value(seed).toULongLong(&ok);
    if (!ok) return "--seed takes a whole number from 0 to 2^64 - 1";
    options.seed = value;
  }
  options.replay = parser.value(replay);
  options.screenshot = parser.value(screenshot);
  options.quitWhenShown = parser.isSet(quitWhenShown);
  options.openFile = parser.value(openFile);
  return options;
}

}  // namespace tavimo

/*
 * Reads the desktop program's command line with QCommandLineParser into LaunchOptions, or gives
 * the reason it cannot. AnswerWithoutStarting runs the same parse and answers only --help and
 * --version. Arguments that cannot be read get no answer there.
 */
#include "qt/launch/launch_options.h"

#include <QCommandLineParser>
#include <string_view>

namespace tavimo {

namespace {

// Printed word for word as the answer to --help.
constexpr std::string_view kUsage =
    "usage: tavimo\n"
    "       tavimo [--seed N] [--replay SCRIPT] [--open-file FILE] [--screenshot FILE]\n"
    "              [--quit-when-shown]\n"
    "       tavimo --help | tavimo --version\n"
    "\n"
    "Tavimo makes arithmetic drill sheets and their answer sheets. Started without arguments, it\n"
    "opens the settings dialog in front of the main window.\n"
    "\n"
    "For scripted sessions (tests, pictures of the screen, bug reports):\n"
    "  --seed N           draws the same problems on every run (N from 0 to 2^64 - 1)\n"
    "  --replay SCRIPT    plays a script of user actions (as tavimo-cli run does) before the\n"
    "                     windows appear\n"
    "  --open-file FILE   the file that the file dialogs answer with, without asking\n"
    "  --screenshot FILE  saves a picture of the screen once the windows are drawn, then ends\n"
    "  --quit-when-shown  ends as soon as the windows are on the screen\n";

}  // namespace

std::variant<LaunchOptions, std::string> ParseLaunchOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  // Giving a value name makes the option take a value. The description stays empty because the
  // parser's own help text is not used here; kUsage takes its place.
  const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
  const QCommandLineOption replay(QStringLiteral("replay"), QString(), QStringLiteral("SCRIPT"));
  const QCommandLineOption screenshot(QStringLiteral("screenshot"), QString(),
                                      QStringLiteral("FILE"));
  const QCommandLineOption quitWhenShown(QStringLiteral("quit-when-shown"));
  const QCommandLineOption openFile(QStringLiteral("open-file"), QString(), QStringLiteral("FILE"));
  // Both -h and --help set the same option.
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOptions({seed, replay, screenshot, quitWhenShown, openFile, help, version});
  // parse rather than process, so that a bad option comes back as text instead of Qt printing it
  // and ending the program.
  if (!parser.parse(arguments)) return parser.errorText().toStdString();
  if (!parser.positionalArguments().isEmpty()) {
    // Only the first stray argument is named: "tavimo a b" gives "unexpected argument 'a'".
    return "unexpected argument '" + parser.positionalArguments().first().toStdString() + "'";
  }

  LaunchOptions options;
  if (parser.isSet(seed)) {
    bool ok = false;
    // Read in base 10. Text that is not a number, or a value past 2^64 - 1, leaves ok false.
    // Without --seed, options.seed stays empty.
    const qulonglong value = parser.value(seed).toULongLong(&ok);
    if (!ok) return "--seed takes a whole number from 0 to 2^64 - 1";
    options.seed = value;
  }
  // value() is empty for an option not given, so an empty string means the option is unset.
  options.replay = parser.value(replay);
  options.screenshot = parser.value(screenshot);
  options.quitWhenShown = parser.isSet(quitWhenShown);
  options.openFile = parser.value(openFile);
  options.help = parser.isSet(help);
  options.version = parser.isSet(version);
  return options;
}

std::optional<std::string> AnswerWithoutStarting(const QStringList& arguments) {
  const auto parsed = ParseLaunchOptions(arguments);
  const auto* options = std::get_if<LaunchOptions>(&parsed);
  // Unreadable arguments give no answer here.
  if (options == nullptr) return std::nullopt;
  // Help is checked first, so --help --version prints the usage.
  if (options->help) return std::string(kUsage);
  // Gives "tavimo " followed by the version macro and a newline.
  if (options->version) return std::string("tavimo ") + TAVIMO_VERSION + "\n";
  return std::nullopt;
}

}  // namespace tavimo

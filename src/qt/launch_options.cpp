/*
 * Reads the arguments by hand, skipping the program name. --quit-when-shown stands alone, while
 * --seed, --replay and --screenshot each take the next argument as their value. Anything else
 * stops the reading with a reason.
 */
#include "qt/launch_options.h"

namespace tavimo {

std::variant<LaunchOptions, std::string> ParseLaunchOptions(const QStringList& arguments) {
  LaunchOptions options;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--quit-when-shown")) {
      options.quitWhenShown = true;
      continue;
    }
    const bool known = argument == QLatin1String("--seed") ||
                       argument == QLatin1String("--replay") ||
                       argument == QLatin1String("--screenshot");
    if (!known) return "unexpected argument '" + argument.toStdString() + "'";
    // A trailing option has no value: "... --seed" gives "--seed needs a value".
    if (i + 1 >= arguments.size()) return argument.toStdString() + " needs a value";
    // Moving i past the value keeps it from being read as an option.
    const QString& value = arguments[++i];
    if (argument == QLatin1String("--seed")) {
      bool ok = false;
      const qulonglong seed = value.toULongLong(&ok);
      if (!ok) return "--seed takes a whole number from 0 to 2^64 - 1";
      options.seed = seed;
    } else if (argument == QLatin1String("--replay")) {
      options.replay = value;
    } else {
      options.screenshot = value;
    }
  }
  return options;
}

}  // namespace tavimo

#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tavimo {

// The desktop program needs no arguments from its users, and answers --help and --version as
// programs do. The other options set up scripted sessions: a fixed seed, a driver script played
// before the windows appear, the file that the file dialogs answer with (as the driver's
// --open-file), and a picture of the screen once they have been drawn, after which the program
// ends, or the end as soon as the windows are shown.
struct LaunchOptions {
  std::optional<std::uint64_t> seed;
  QString replay;
  QString screenshot;
  QString openFile;
  // Ends the program as soon as its windows are on the screen: for measuring start-up.
  bool quitWhenShown = false;
  bool help = false;
  bool version = false;
};

// Reads the options from the program's arguments (the first is the program); the reason when
// they cannot be read.
std::variant<LaunchOptions, std::string> ParseLaunchOptions(const QStringList& arguments);

// What the program says, without starting, to arguments that ask for its usage (--help) or its
// version (--version); nothing for any others.
std::optional<std::string> AnswerWithoutStarting(const QStringList& arguments);

}  // namespace tavimo

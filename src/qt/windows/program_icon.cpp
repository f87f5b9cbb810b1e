/*
 * Loads the program's icon from the SVG built into Qt's resources.
 */
#include "qt/windows/program_icon.h"

#include <QString>

namespace tavimo {

QIcon ProgramIcon() {
  return QIcon(QStringLiteral(":/icons/tavimo.svg"));
}

}  // namespace tavimo

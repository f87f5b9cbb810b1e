#pragma once

#include <QIcon>

namespace tavimo {

// The program's own icon (a drill sheet with a column-division bracket and a pencil), drawn as
// SVG and built into the program, for every window's title bar and the task bar.
QIcon ProgramIcon();

}  // namespace tavimo

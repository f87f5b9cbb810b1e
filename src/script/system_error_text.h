#pragma once

#include <string>

namespace tavimo {

// What a system error number means, in the same words on every build: the C libraries word some
// errors differently ("Symbolic link loop" for "Too many levels of symbolic links"), and the
// driver's messages must not depend on the one it was built with. The GNU C library's words, and
// its own strerror for an error this table does not know.
std::string SystemErrorText(int error);

}  // namespace tavimo

/*
 * Maps common errno values to fixed wording so messages read the same whichever C library the
 * program was built on; any other number falls through to strerror.
 */
#include "script/system_error_text.h"

#include <cerrno>
#include <cstring>

namespace tavimo {

std::string SystemErrorText(int error) {
  // Every case label is a <cerrno> macro, so the switch needs all of them defined, with distinct
  // values, on the platform it is built for.
  switch (error) {
    case EPERM:
      return "Operation not permitted";
    case ENOENT:
      return "No such file or directory";
    case EIO:
      return "Input/output error";
    case ENXIO:
      return "No such device or address";
    case EBADF:
      return "Bad file descriptor";
    case EAGAIN:
      return "Resource temporarily unavailable";
    case ENOMEM:
      return "Cannot allocate memory";
    case EACCES:
      return "Permission denied";
    case EBUSY:
      return "Device or resource busy";
    case ENODEV:
      return "No such device";
    case ENOTDIR:
      return "Not a directory";
    case EISDIR:
      return "Is a directory";
    case EINVAL:
      return "Invalid argument";
    case ENFILE:
      return "Too many open files in system";
    case EMFILE:
      return "Too many open files";
    case ETXTBSY:
      return "Text file busy";
    case EFBIG:
      return "File too large";
    case ENOSPC:
      return "No space left on device";
    case EROFS:
      return "Read-only file system";
    case ENAMETOOLONG:
      return "File name too long";
    case ELOOP:
      return "Too many levels of symbolic links";
    case EOVERFLOW:
      return "Value too large for defined data type";
    case ESTALE:
      return "Stale file handle";
    case EDQUOT:
      return "Disk quota exceeded";
    // Unlisted numbers get the running library's own wording, so only the listed ones read the
    // same across builds.
    default:
      return std::strerror(error);
  }
}

}  // namespace tavimo

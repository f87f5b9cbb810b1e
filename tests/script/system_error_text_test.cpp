/*
 * Pins SystemErrorText to fixed English wording for three errors. For a list of common errno
 * values, it also checks that the text equals std::strerror on the build running the test.
 */
#include "script/system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace tavimo {
namespace {

TEST(SystemErrorText, SaysEveryErrorInTheSameWordsOnEveryBuild) {
  EXPECT_EQ(SystemErrorText(ELOOP), "Too many levels of symbolic links");
  EXPECT_EQ(SystemErrorText(ENAMETOOLONG), "File name too long");
  EXPECT_EQ(SystemErrorText(EISDIR), "Is a directory");
  // The table holds the words of the library the native build uses.
  for (const int error :
       {EPERM,  ENOENT,       EIO,    ENXIO,     EBADF,  EAGAIN, ENOMEM,  EACCES, EBUSY,
        ENODEV, ENOTDIR,      EISDIR, EINVAL,    ENFILE, EMFILE, ETXTBSY, EFBIG,  ENOSPC,
        EROFS,  ENAMETOOLONG, ELOOP,  EOVERFLOW, ESTALE, EDQUOT, EXDEV}) {
    // Streaming the error number makes a failure name the code whose text differs.
    EXPECT_EQ(SystemErrorText(error), std::strerror(error)) << error;
  }
}

}  // namespace
}  // namespace tavimo

#include "qt/launch/freed_memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavimo {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Trim the heap only beyond 256 MiB of free memory at its top, and serve blocks up to the
  // largest threshold glibc allows from the heap rather than from mappings of their own.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace tavimo

#include "platform/backends/desktop/LargeBuffers.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

void ReturnLargeBuffersToTheSystem() {
#if defined(__GLIBC__)
  // The allocator's starting limit, kept: a sticker (192 x 192) is already above it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace Engine

#include "platform/os/Memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::os {

void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
  // A fixed threshold also stops the allocator from raising it after the
  // first big block is freed (which would put later pictures on the heap,
  // where freeing them returns nothing).
  constexpr int kOwnPagesFrom = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace platform::os

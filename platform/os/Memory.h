#pragma once
// How the process's heap treats big blocks.

namespace platform::os {

// Blocks of a window picture's size (and anything above a quarter
// megabyte) get pages of their own, given back to the system as soon as
// they are freed, so a picture that was decoded, cut and dropped does not
// stay in the process's resident memory. Call once at start-up.
void ReturnLargeBlocksToSystem();

}  // namespace platform::os

#pragma once
// The posting function the executable exports for libraries it loads (the
// keyboard hook library finds it with dlsym). A program that loads such a
// library is linked with its symbols exported (ENABLE_EXPORTS).

#include <cstdint>

// PostMessage to the window of handle `window`; 1 when queued, 0 when not
// (null handle, or a stale one seen from the user-interface thread).
// Safe from any thread.
extern "C" int brontel_post_message(std::uintptr_t window, unsigned message, std::intptr_t wParam,
                                    std::intptr_t lParam);

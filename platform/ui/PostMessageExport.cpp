#include "platform/ui/PostMessageExport.h"

#include "platform/ui/Wnd.h"

extern "C" __attribute__((visibility("default"))) int brontel_post_message(
    std::uintptr_t window, unsigned message, std::intptr_t wParam, std::intptr_t lParam) {
  const bool queued = PostMessage(reinterpret_cast<HWND>(window), message,
                                  static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
  return queued ? 1 : 0;
}

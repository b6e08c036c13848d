// The configuration program: its main window on the SDL backend.

#include <cstdio>

#include "app/ConfigApp.h"
#include "platform/os/Memory.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/PostMessageExport.h"

// The hook library finds this with dlsym; keep it in the executable.
[[gnu::used]] static int (*const kKeepPostExport)(std::uintptr_t, unsigned, std::intptr_t,
                                                  std::intptr_t) = &brontel_post_message;

int main() {
  platform::os::ReturnLargeBlocksToSystem();
  std::unique_ptr<platform::sdl::SdlBackend> backend = platform::sdl::SdlBackend::Create();
  if (!backend) {
    std::fprintf(stderr, "brontel-config: no display to show the window on\n");
    return 1;
  }
  platform::SetBackend(backend.get());
  int code = 0;
  {
    app::CConfigApp application;
    code = application.Execute();
  }
  platform::SetBackend(nullptr);
  return code;
}

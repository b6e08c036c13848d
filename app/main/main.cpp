// The configuration program: its main window on the SDL backend.

#include <cstdio>
#include <system_error>
#include <thread>

#include "app/ConfigApp.h"
#include "app/MainControls.h"
#include "platform/gfx/FontCache.h"
#include "platform/os/Memory.h"
#include "platform/os/Process.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/PostMessageExport.h"
#include "platform/ui/WindowSystem.h"

// The hook library finds this with dlsym; keep it in the executable.
[[gnu::used]] static int (*const kKeepPostExport)(std::uintptr_t, unsigned, std::intptr_t,
                                                  std::intptr_t) = &brontel_post_message;

int main() {
  // A closed standard error (`brontel-config 2>&1 | head`) must not end the program.
  platform::os::KeepRunningWhenOutputCloses();
  platform::os::ReturnLargeBlocksToSystem();
  // The home pictures decode and fontconfig reads its configuration while
  // SDL connects to the display: the three are the largest parts of the
  // start and need nothing of each other.
  std::thread homePictures = app::MainControls::PrefetchHomePictures();
  std::thread fonts;
  try {
    fonts = std::thread([] { platform::FontCache::Instance(); });
  } catch (const std::system_error&) {
    // The first text drawn sets fontconfig up instead.
  }
  std::unique_ptr<platform::sdl::SdlBackend> backend = platform::sdl::SdlBackend::Create();
  if (homePictures.joinable()) homePictures.join();
  if (fonts.joinable()) fonts.join();
  if (!backend) {
    std::fprintf(stderr, "brontel-config: no display to show the window on\n");
    return 1;
  }
  platform::WindowSystem windows(backend.get());
  app::CConfigApp application;
  return application.Execute();
}

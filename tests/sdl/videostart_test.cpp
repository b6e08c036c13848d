// Starting the SDL backend where the display cannot be opened: SDL would
// carry on with a video driver that shows windows nowhere, and the program
// would sit in its loop with no window; the backend reports no display
// instead, unless such a driver is asked for by name.

#include <gtest/gtest.h>

#include "platform/sdl/SdlBackend.h"
#include "tests/support/EnvGuard.h"

namespace {

TEST(VideoStart, AnUnreachableDisplayIsNoDisplayUnlessADriverWithoutScreenIsNamed) {
  const testsupport::EnvGuard wayland("WAYLAND_DISPLAY", std::nullopt);
  const testsupport::EnvGuard display("DISPLAY", ":4711");  // no server there
  {
    const testsupport::EnvGuard noDriver("SDL_VIDEODRIVER", std::nullopt);
    EXPECT_EQ(platform::sdl::SdlBackend::Create(), nullptr);
  }
  const testsupport::EnvGuard driver("SDL_VIDEODRIVER", "offscreen");
  std::unique_ptr<platform::sdl::SdlBackend> asked = platform::sdl::SdlBackend::Create();
  EXPECT_NE(asked, nullptr) << SDL_GetError();
}

}  // namespace

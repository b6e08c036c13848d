// Starting the SDL backend where the display cannot be opened: SDL would
// carry on with a video driver that shows windows nowhere, and the program
// would sit in its loop with no window; the backend reports no display
// instead, unless such a driver is asked for by name.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/SdlBackend.h"

namespace {

TEST(VideoStart, AnUnreachableDisplayIsNoDisplayUnlessADriverWithoutScreenIsNamed) {
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", ":4711", 1);  // no server there

    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(platform::sdl::SdlBackend::Create(), nullptr);

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::unique_ptr<platform::sdl::SdlBackend> asked = platform::sdl::SdlBackend::Create();
    EXPECT_NE(asked, nullptr) << SDL_GetError();
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace

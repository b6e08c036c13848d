// Demonstration program: one window on the SDL backend, showing what the
// platform layer can do until the configuration program takes its place.

#include <cstdio>

#include "app/demo/DemoWindow.h"
#include "platform/os/InstanceLock.h"
#include "platform/sdl/SdlBackend.h"

int main() {
    // A second copy ends at once, silently.
    platform::os::InstanceLock lock = platform::os::InstanceLock::Acquire("Brontel gaming mouse_Mutex");
    if (lock.state() == platform::os::InstanceLock::State::HeldElsewhere) return 0;

    std::unique_ptr<platform::sdl::SdlBackend> backend = platform::sdl::SdlBackend::Create();
    if (!backend) {
        std::fprintf(stderr, "brontel-config: no display to show the window on\n");
        return 1;
    }
    const platform::Rect area = backend->WorkArea();
    const platform::Point topLeft{area.left + (area.Width() - demo::DemoWindow::kWidth) / 2,
                                  area.top + (area.Height() - demo::DemoWindow::kHeight) / 2};
    demo::DemoWindow window(*backend, topLeft);
    return window.Run();
}

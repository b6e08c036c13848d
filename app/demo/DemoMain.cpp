// Demonstration program: a window of the platform layer on the SDL backend,
// until the configuration program takes its place.

#include <cstdio>

#include "app/demo/DemoApp.h"
#include "platform/sdl/SdlBackend.h"

int main() {
    std::unique_ptr<platform::sdl::SdlBackend> backend = platform::sdl::SdlBackend::Create();
    if (!backend) {
        std::fprintf(stderr, "brontel-config: no display to show the window on\n");
        return 1;
    }
    platform::SetBackend(backend.get());
    int code = 0;
    {
        demo::DemoApp app;
        code = app.Execute();
    }
    platform::SetBackend(nullptr);
    return code;
}

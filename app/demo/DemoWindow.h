#pragma once
// The demonstration window: a borderless, round-cornered window on a PNG
// background with a caption, an edit field and two picture buttons. It can
// be dragged by its background and reached by other processes through the
// endpoint of its title ("Brontel gaming mouse"); a posted WM_CLOSE ends it.

#include <optional>
#include <string>

#include "app/demo/DemoButton.h"
#include "app/demo/DemoEdit.h"
#include "app/demo/DemoPictures.h"
#include "platform/os/Endpoint.h"
#include "platform/ui/Backend.h"

namespace demo {

class DemoWindow {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 260;

    DemoWindow(platform::Backend& backend, platform::Point topLeft);
    ~DemoWindow();
    DemoWindow(const DemoWindow&) = delete;
    DemoWindow& operator=(const DemoWindow&) = delete;

    // Runs until the window is closed; returns the exit code.
    int Run();

private:
    void Handle(const platform::BackendEvent& event);
    void HandleMouse(const platform::BackendEvent& event);
    void HandleMessage(const platform::os::EndpointMessage& message);
    void Paint();
    platform::Point ToWindow(platform::Point screen) const;

    platform::Backend& backend_;
    HWND handle_;
    platform::Rect screenRect_;
    DemoPictures pictures_;
    DemoButton apply_;
    DemoButton close_;
    DemoEdit edit_;
    platform::Font captionFont_;
    platform::Font textFont_;
    std::string status_;
    std::optional<platform::os::Endpoint> endpoint_;
    platform::Bitmap canvas_;
    bool dirty_ = true;
    bool closed_ = false;
    bool dragging_ = false;
    platform::Point grab_;  // pointer position inside the window while dragging
    std::uint64_t blinkPhase_ = 0;
};

}  // namespace demo

#include "app/demo/DemoWindow.h"

#include <cmath>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Region.h"
#include "platform/os/Clock.h"

namespace demo {

namespace {

using platform::BackendEvent;
using platform::MakeColorRef;
using platform::Point;
using platform::Rect;

constexpr const char* kTitle = "Brontel gaming mouse";
constexpr int kButtonW = 120, kButtonH = 34;

// The window's outline: a rectangle with corners rounded by `radius`.
platform::Region RoundedShape(int w, int h, int radius) {
    platform::Region shape(Rect{0, radius, w, h - radius});
    for (int y = 0; y < radius; ++y) {
        const double dy = radius - y - 0.5;
        const int inset = radius - static_cast<int>(std::sqrt(radius * radius - dy * dy));
        shape.Union(Rect{inset, y, w - inset, y + 1});
        shape.Union(Rect{inset, h - 1 - y, w - inset, h - y});
    }
    return shape;
}

}  // namespace

DemoWindow::DemoWindow(platform::Backend& backend, Point topLeft)
    : backend_(backend),
      handle_(reinterpret_cast<HWND>(std::uintptr_t{1})),
      screenRect_(Rect::FromXYWH(topLeft.x, topLeft.y, kWidth, kHeight)),
      pictures_(DemoPictures::Make(kWidth, kHeight, kButtonW, kButtonH)),
      apply_(Rect::FromXYWH(24, 196, kButtonW, kButtonH), "Apply", &pictures_.buttonNormal,
             &pictures_.buttonHover, &pictures_.buttonDown),
      close_(Rect::FromXYWH(156, 196, kButtonW, kButtonH), "Close", &pictures_.buttonNormal,
             &pictures_.buttonHover, &pictures_.buttonDown),
      edit_(Rect::FromXYWH(24, 116, 280, 34), 32),
      captionFont_{"Liberation Serif", 30, 700},
      textFont_{"DejaVu Sans", 15, 400},
      status_("Type a name, then Apply."),
      endpoint_(platform::os::Endpoint::Bind(kTitle)),
      canvas_(kWidth, kHeight, 0xFF000000) {
    edit_.SetFocus(true);
    platform::NativeWindowParams params;
    params.window = handle_;
    params.screenRect = screenRect_;
    params.style = WS_POPUP | WS_VISIBLE | WS_MINIMIZEBOX;
    params.title = kTitle;
    backend_.CreateNative(params);
    const platform::Region shape = RoundedShape(kWidth, kHeight, 12);
    backend_.SetNativeShape(handle_, &shape);
    Paint();
    backend_.ShowNative(handle_, true, true);
}

DemoWindow::~DemoWindow() { backend_.DestroyNative(handle_); }

int DemoWindow::Run() {
    while (!closed_) {
        BackendEvent event;
        while (!closed_ && backend_.PollEvent(event)) Handle(event);
        while (endpoint_ && !closed_) {
            std::optional<platform::os::EndpointMessage> message = endpoint_->ReceiveOne();
            if (!message) break;
            HandleMessage(*message);
        }
        const std::uint64_t now = platform::os::TickCount();
        if (now / 500 != blinkPhase_) {
            blinkPhase_ = now / 500;
            dirty_ = dirty_ || edit_.focused();
        }
        if (dirty_) Paint();
        if (closed_) break;
        const int untilBlink = static_cast<int>(500 - now % 500);
        const int fd = endpoint_ ? endpoint_->fd() : -1;
        backend_.Wait(untilBlink, endpoint_ ? std::span<const int>(&fd, 1) : std::span<const int>());
    }
    return 0;
}

Point DemoWindow::ToWindow(Point screen) const {
    return {screen.x - screenRect_.left, screen.y - screenRect_.top};
}

void DemoWindow::Handle(const BackendEvent& event) {
    switch (event.type) {
        case BackendEvent::Type::MouseMove:
        case BackendEvent::Type::MouseDown:
        case BackendEvent::Type::MouseUp:
            HandleMouse(event);
            break;
        case BackendEvent::Type::KeyDown:
            if (event.vk == VK_ESCAPE) closed_ = true;
            dirty_ = edit_.OnKeyDown(event.vk) || dirty_;
            break;
        case BackendEvent::Type::Text:
            dirty_ = edit_.OnText(event.text) || dirty_;
            break;
        case BackendEvent::Type::Close:
            closed_ = true;
            break;
        default:
            break;
    }
}

void DemoWindow::HandleMouse(const BackendEvent& event) {
    const Point p = ToWindow(event.screen);
    if (event.type == BackendEvent::Type::MouseMove) {
        if (dragging_) {
            screenRect_ = Rect::FromXYWH(event.screen.x - grab_.x, event.screen.y - grab_.y, kWidth, kHeight);
            backend_.MoveNative(handle_, screenRect_);
            return;
        }
        dirty_ = apply_.OnMouseMove(p) || dirty_;
        dirty_ = close_.OnMouseMove(p) || dirty_;
        return;
    }
    if (event.button != platform::MouseButton::Left) return;
    if (event.type == BackendEvent::Type::MouseDown) {
        const bool onButton = apply_.OnMouseDown(p) | close_.OnMouseDown(p);
        const bool inEdit = edit_.rect().Contains(p);
        if (inEdit != edit_.focused()) {
            edit_.SetFocus(inEdit);
        }
        dirty_ = true;
        if (!onButton && !inEdit && Rect{0, 0, kWidth, kHeight}.Contains(p)) {
            dragging_ = true;
            grab_ = p;
            backend_.SetMouseCapture(true);
        }
        return;
    }
    if (dragging_) {
        dragging_ = false;
        backend_.SetMouseCapture(false);
        return;
    }
    bool applied = false, closing = false;
    dirty_ = apply_.OnMouseUp(p, applied) || dirty_;
    dirty_ = close_.OnMouseUp(p, closing) || dirty_;
    if (applied) {
        status_ = edit_.text().empty() ? std::string("The name is empty.") : "Name set to \"" + edit_.text() + "\".";
        dirty_ = true;
    }
    if (closing) closed_ = true;
}

void DemoWindow::HandleMessage(const platform::os::EndpointMessage& message) {
    if (message.message == WM_CLOSE) {
        closed_ = true;
        return;
    }
    char text[96];
    std::snprintf(text, sizeof text, "Message 0x%X (%lld, %lld) received.", message.message,
                  static_cast<long long>(message.wParam), static_cast<long long>(message.lParam));
    status_ = text;
    dirty_ = true;
}

void DemoWindow::Paint() {
    platform::Canvas canvas(canvas_);
    canvas.DrawImageUnscaled(pictures_.background, 0, 0);
    canvas.DrawText(captionFont_, kTitle, 24, 22, MakeColorRef(255, 255, 255));
    canvas.DrawText(textFont_, "Profile name", 24, 94, MakeColorRef(230, 230, 235));
    edit_.Paint(canvas, textFont_, platform::os::TickCount());
    apply_.Paint(canvas, textFont_);
    close_.Paint(canvas, textFont_);
    canvas.DrawText(textFont_, status_, 24, 160, MakeColorRef(255, 190, 170));
    backend_.Present(handle_, canvas_, canvas_.Bounds());
    dirty_ = false;
}

}  // namespace demo

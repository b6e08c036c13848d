#include "app/demo/DemoPictures.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageCodec.h"

namespace demo {

namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::MakeColorRef;
using platform::Rect;

Bitmap ThroughPng(const Bitmap& picture) {
    std::vector<uint8_t> png = platform::EncodePng(picture);
    Bitmap decoded = platform::LoadImageMemory(png);
    return decoded.IsEmpty() ? picture : decoded;
}

Bitmap Background(int w, int h) {
    Bitmap b(w, h, 0xFF000000);
    Canvas c(b);
    c.FillLinearGradient(Rect{0, 0, w, h}, MakeColorRef(24, 26, 34), MakeColorRef(58, 18, 22),
                         platform::GradientDirection::Vertical);
    c.FillRect(Rect{0, 0, w, 4}, MakeColorRef(230, 30, 0));
    c.FrameRect(Rect{0, 0, w, h}, MakeColorRef(90, 90, 100));
    // A stylised mouse outline on the right.
    const Rect body{w - 150, 70, w - 40, 230};
    c.FillEllipse(body, MakeColorRef(40, 40, 48));
    c.DrawEllipse(body, MakeColorRef(230, 30, 0), 2);
    c.DrawLine({(body.left + body.right) / 2, body.top + 4}, {(body.left + body.right) / 2, body.top + 60},
               MakeColorRef(230, 30, 0), 2);
    return b;
}

Bitmap Button(int w, int h, platform::ColorRef top, platform::ColorRef bottom, platform::ColorRef rim) {
    Bitmap b(w, h, 0);
    Canvas c(b);
    c.FillLinearGradient(Rect{0, 0, w, h}, top, bottom, platform::GradientDirection::Vertical);
    c.FrameRect(Rect{0, 0, w, h}, rim, 2);
    return b;
}

}  // namespace

DemoPictures DemoPictures::Make(int width, int height, int buttonWidth, int buttonHeight) {
    DemoPictures p;
    p.background = ThroughPng(Background(width, height));
    p.buttonNormal = ThroughPng(Button(buttonWidth, buttonHeight, MakeColorRef(70, 70, 80),
                                       MakeColorRef(40, 40, 48), MakeColorRef(110, 110, 120)));
    p.buttonHover = ThroughPng(Button(buttonWidth, buttonHeight, MakeColorRef(240, 70, 40),
                                      MakeColorRef(170, 20, 0), MakeColorRef(255, 150, 120)));
    p.buttonDown = ThroughPng(Button(buttonWidth, buttonHeight, MakeColorRef(150, 20, 0),
                                     MakeColorRef(210, 50, 20), MakeColorRef(255, 150, 120)));
    return p;
}

}  // namespace demo

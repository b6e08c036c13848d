#include "app/demo/DemoButton.h"

namespace demo {

DemoButton::DemoButton(platform::Rect rect, std::string caption, const platform::Bitmap* normal,
                       const platform::Bitmap* hover, const platform::Bitmap* down)
    : rect_(rect), caption_(std::move(caption)), normal_(normal), hover_(hover), down_(down) {}

bool DemoButton::SetLook(Look look) {
    if (look == look_) return false;
    look_ = look;
    return true;
}

// pointer over | pressed here | look
//  no          |  no          | Normal
//  yes         |  no          | Hover
//  no          |  yes         | Normal (release outside: no click)
//  yes         |  yes         | Pressed
bool DemoButton::OnMouseMove(platform::Point p) {
    const bool over = rect_.Contains(p);
    return SetLook(over ? (pressed_ ? Look::Pressed : Look::Hover) : Look::Normal);
}

bool DemoButton::OnMouseDown(platform::Point p) {
    if (!rect_.Contains(p)) return false;
    pressed_ = true;
    return SetLook(Look::Pressed);
}

bool DemoButton::OnMouseUp(platform::Point p, bool& clicked) {
    clicked = pressed_ && rect_.Contains(p);
    pressed_ = false;
    return SetLook(rect_.Contains(p) ? Look::Hover : Look::Normal);
}

void DemoButton::Paint(platform::Canvas& canvas, const platform::Font& font) const {
    const platform::Bitmap* picture = look_ == Look::Pressed ? down_ : look_ == Look::Hover ? hover_ : normal_;
    canvas.DrawImage(*picture, rect_);
    canvas.DrawTextInRect(font, caption_, rect_,
                          platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine,
                          platform::MakeColorRef(255, 255, 255));
}

}  // namespace demo

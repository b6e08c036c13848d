#pragma once
// A picture button of the demonstration: normal, hover and pressed pictures
// and a centred caption; reports a click when released over itself.

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"

namespace demo {

class DemoButton {
public:
    DemoButton(platform::Rect rect, std::string caption, const platform::Bitmap* normal,
               const platform::Bitmap* hover, const platform::Bitmap* down);

    const platform::Rect& rect() const { return rect_; }

    // Window-coordinate input; each returns true when the look changed.
    bool OnMouseMove(platform::Point p);
    bool OnMouseDown(platform::Point p);
    // True in `clicked` when the press ended over the button.
    bool OnMouseUp(platform::Point p, bool& clicked);

    void Paint(platform::Canvas& canvas, const platform::Font& font) const;

private:
    enum class Look { Normal, Hover, Pressed };
    bool SetLook(Look look);

    platform::Rect rect_;
    std::string caption_;
    const platform::Bitmap* normal_;
    const platform::Bitmap* hover_;
    const platform::Bitmap* down_;
    Look look_ = Look::Normal;
    bool pressed_ = false;
};

}  // namespace demo

#pragma once
// A picture button of the demonstration: normal, hover and pressed pictures
// with a centred caption. A press released over it sends the parent
// WM_COMMAND with BN_CLICKED, as a push button does.

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Wnd.h"

namespace demo {

class DemoPictureButton : public CWnd {
public:
    struct Pictures {
        const platform::Bitmap* normal;
        const platform::Bitmap* hover;
        const platform::Bitmap* down;
    };

    bool Create(CWnd* parent, const platform::Rect& rect, std::string_view caption, UINT id,
                Pictures pictures);

protected:
    void OnPaint(platform::Canvas& canvas) override;
    void OnMouseMove(UINT flags, platform::Point point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, platform::Point point) override;
    void OnLButtonUp(UINT flags, platform::Point point) override;
    void OnCaptureChanged(HWND newCapture) override;

private:
    void SetHover(bool hover);

    Pictures pictures_{};
    bool hover_ = false;    // pointer over the button
    bool pressed_ = false;  // left button went down here and is still held
};

}  // namespace demo

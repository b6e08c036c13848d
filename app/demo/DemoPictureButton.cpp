#include "app/demo/DemoPictureButton.h"

#include "platform/gfx/Canvas.h"

namespace demo {

bool DemoPictureButton::Create(CWnd* parent, const platform::Rect& rect, std::string_view caption,
                               UINT id, Pictures pictures) {
    pictures_ = pictures;
    return CWnd::Create(parent, rect, WS_CHILD | WS_VISIBLE, caption, id);
}

// hover | pressed | picture
//  no   |  any    | normal
//  yes  |  no     | hover
//  yes  |  yes    | down
void DemoPictureButton::OnPaint(platform::Canvas& canvas) {
    const platform::Bitmap* picture =
        !hover_ ? pictures_.normal : pressed_ ? pictures_.down : pictures_.hover;
    const platform::Rect client = GetClientRect();
    canvas.DrawImage(*picture, client);
    const platform::Font* font = GetFont();
    canvas.DrawTextInRect(font != nullptr ? *font : platform::Font{}, GetWindowText(), client,
                          platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine,
                          platform::MakeColorRef(255, 255, 255));
}

void DemoPictureButton::SetHover(bool hover) {
    if (hover == hover_) return;
    hover_ = hover;
    Invalidate();
}

void DemoPictureButton::OnMouseMove(UINT flags, platform::Point point) {
    const bool inside = GetClientRect().Contains(point);
    if (inside && !hover_) {
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        ::TrackMouseEvent(&track);
    }
    SetHover(inside);
    CWnd::OnMouseMove(flags, point);
}

void DemoPictureButton::OnMouseLeave() {
    SetHover(false);
    CWnd::OnMouseLeave();
}

void DemoPictureButton::OnLButtonDown(UINT flags, platform::Point point) {
    pressed_ = true;
    SetCapture();
    Invalidate();
    CWnd::OnLButtonDown(flags, point);
}

void DemoPictureButton::OnLButtonUp(UINT flags, platform::Point point) {
    const bool click = pressed_ && GetClientRect().Contains(point);
    pressed_ = false;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    Invalidate();
    if (click) {
        ::SendMessage(GetParentHwnd(), WM_COMMAND, MAKEWPARAM(UINT(GetDlgCtrlID()), BN_CLICKED),
                      LPARAM(reinterpret_cast<std::uintptr_t>(m_hWnd)));
    }
    CWnd::OnLButtonUp(flags, point);
}

void DemoPictureButton::OnCaptureChanged(HWND newCapture) {
    if (newCapture != m_hWnd && pressed_) {
        pressed_ = false;
        Invalidate();
    }
    CWnd::OnCaptureChanged(newCapture);
}

}  // namespace demo

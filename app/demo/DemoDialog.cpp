#include "app/demo/DemoDialog.h"

#include <cmath>
#include <cstdio>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Region.h"

namespace demo {

namespace {

using platform::MakeColorRef;
using platform::Rect;

constexpr const char* kTitle = "Brontel gaming mouse";
constexpr int kButtonW = 120, kButtonH = 34;
constexpr UINT kApplyId = 1001, kCloseId = 1002, kEditId = 1003, kStatusId = 1004;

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

DemoDialog::DemoDialog() : pictures_(DemoPictures::Make(kWidth, kHeight, kButtonW, kButtonH)) {
    SetDialogRect(Rect{0, 0, kWidth, kHeight}, true);
    SetDialogStyle(WS_POPUP | WS_VISIBLE | WS_MINIMIZEBOX);
}

bool DemoDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(kTitle);
    const platform::Region shape = RoundedShape(kWidth, kHeight, 12);
    SetWindowRgn(&shape);

    label_.Create("Profile name", WS_CHILD | WS_VISIBLE, Rect::FromXYWH(24, 92, 280, 20), this);
    label_.SetFont(&textFont_);
    edit_.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, Rect::FromXYWH(24, 116, 280, 34), this, kEditId);
    edit_.SetFont(&textFont_);
    edit_.LimitText(32);
    status_.Create("Type a name, then Apply.", WS_CHILD | WS_VISIBLE, Rect::FromXYWH(24, 158, 430, 22),
                   this, kStatusId);
    status_.SetFont(&textFont_);
    const DemoPictureButton::Pictures looks{&pictures_.buttonNormal, &pictures_.buttonHover,
                                            &pictures_.buttonDown};
    apply_.Create(this, Rect::FromXYWH(24, 196, kButtonW, kButtonH), "Apply", kApplyId, looks);
    apply_.SetFont(&textFont_);
    close_.Create(this, Rect::FromXYWH(156, 196, kButtonW, kButtonH), "Close", kCloseId, looks);
    close_.SetFont(&textFont_);
    edit_.SetFocus();
    return false;  // the focus is set
}

bool DemoDialog::OnEraseBkgnd(platform::Canvas&) { return true; }

void DemoDialog::OnPaint(platform::Canvas& canvas) {
    canvas.DrawImageUnscaled(pictures_.background, 0, 0);
    canvas.DrawText(captionFont_, kTitle, 24, 22, MakeColorRef(255, 255, 255));
}

bool DemoDialog::OnCtlColor(CTLCOLOR& colors, HWND control, UINT message) {
    if (control == label_.m_hWnd || control == status_.m_hWnd) {
        colors.fillBackground = false;  // the background picture shows through
        colors.textColor = control == status_.m_hWnd ? MakeColorRef(255, 190, 170) : MakeColorRef(230, 230, 235);
        return true;
    }
    return CDialog::OnCtlColor(colors, control, message);
}

bool DemoDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kApplyId: Apply(); return true;
        case kCloseId: EndDialog(IDCANCEL); return true;
        default: return CDialog::OnCommand(wParam, lParam);
    }
}

void DemoDialog::OnOK() { Apply(); }  // Enter applies instead of closing

void DemoDialog::Apply() {
    const std::string name = edit_.GetWindowText();
    status_.SetWindowText(name.empty() ? std::string("The name is empty.") : "Name set to \"" + name + "\".");
}

void DemoDialog::OnLButtonDown(UINT flags, platform::Point point) {
    // A press on the background drags the window.
    PostMessage(WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), MAKELPARAM(unsigned(point.x), unsigned(point.y)));
    CDialog::OnLButtonDown(flags, point);
}

LRESULT DemoDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_USER && message < 0x8000) {
        char text[96];
        std::snprintf(text, sizeof text, "Message 0x%X (%lld, %lld) received.", message,
                      static_cast<long long>(wParam), static_cast<long long>(lParam));
        status_.SetWindowText(text);
        return 0;
    }
    return CDialog::DefWindowProc(message, wParam, lParam);
}

}  // namespace demo

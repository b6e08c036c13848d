#pragma once
// The demonstration window: a borderless, round-cornered dialog on a PNG
// background with a caption in a named face, an edit field, a status line
// and two picture buttons. Dragging its background moves it; messages that
// other processes post to its title ("Brontel gaming mouse") are shown.

#include <string>

#include "app/demo/DemoPictureButton.h"
#include "app/demo/DemoPictures.h"
#include "platform/gfx/Font.h"
#include "platform/stdctl/Edit.h"
#include "platform/stdctl/Static.h"
#include "platform/ui/Dialog.h"

namespace demo {

class DemoDialog : public CDialog {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 260;

    DemoDialog();

protected:
    bool OnInitDialog() override;
    void OnPaint(platform::Canvas& canvas) override;
    bool OnEraseBkgnd(platform::Canvas& canvas) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnCtlColor(CTLCOLOR& colors, HWND control, UINT message) override;
    void OnLButtonDown(UINT flags, platform::Point point) override;
    void OnOK() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Apply();

    DemoPictures pictures_;
    platform::Font captionFont_{"Liberation Serif", 30, 700};
    platform::Font textFont_{"DejaVu Sans", 15, 400};
    CStatic label_;
    CStatic status_;
    CEdit edit_;
    DemoPictureButton apply_;
    DemoPictureButton close_;
};

}  // namespace demo

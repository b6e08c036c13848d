#pragma once
// The demonstration window's pictures, drawn at start and passed through PNG
// encoding and decoding, so the window shows decoded PNG pictures without
// shipping any file.

#include "platform/gfx/Bitmap.h"

namespace demo {

struct DemoPictures {
    platform::Bitmap background;   // the whole window
    platform::Bitmap buttonNormal;
    platform::Bitmap buttonHover;
    platform::Bitmap buttonDown;

    static DemoPictures Make(int width, int height, int buttonWidth, int buttonHeight);
};

}  // namespace demo

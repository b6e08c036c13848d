#pragma once
// Picture helpers of skinned windows: loading a picture, cutting a button's
// state image out of a screen image, the size a skinned window takes, and
// LoadPictureFile for the macro name popup's background.

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "skin/PictureCache.h"

// The picture at path (PNG, JPEG or BMP), decoded once per process and
// shared (PictureCache); an empty bitmap when it is missing or can't be
// decoded, which is noted once on standard error.
PictureCache::Picture LoadSharedSkinImage(const std::string& path);
// The same picture as a copy of its own, for holders that keep a Bitmap.
platform::Bitmap LoadSkinImage(const std::string& path);

// A picture named relative to the program folder, such as
// "skins/arrow1.png" (see ProgramPath).
platform::Bitmap LoadProgramImage(const std::string& relative);

// A button's own copy of the part of a screen image under its rectangle
// (left, top, width, height in window coordinates); empty when the
// rectangle lies outside the picture.
platform::Bitmap CutButtonImage(const platform::Bitmap& screen, const platform::Rect& rect);

// Which screen images a bitmap button's four looks are cut from.
enum class ButtonLook {
  kHover,  // push or check button: normal and disabled from Main, over and
           // down (pressed or checked) from the hover image (Over or Down)
  kPlain,  // push button without hover look: all four from Main
};

struct ButtonStateImages {
  platform::Bitmap normal;
  platform::Bitmap over;
  platform::Bitmap down;
  platform::Bitmap disabled;
};

// A button's four state images, each its own copy of the button's rectangle.
ButtonStateImages CutButtonStateImages(ButtonLook look, const platform::Bitmap& mainImage,
                                       const platform::Bitmap& hoverImage, const platform::Rect& rect);

// The size a skinned window takes: that of its Main screen image (0 x 0 when
// the image is missing).
platform::Size SkinWindowSize(const platform::Bitmap& mainImage);

// Reads a picture file into `bitmap` (dropping what it held) and returns its
// width and height; 0 x 0 and an empty bitmap when the file can't be opened
// or decoded.
platform::Size LoadPictureFile(const std::string& path, platform::Bitmap& bitmap);

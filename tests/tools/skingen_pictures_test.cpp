// The shipped skin's pictures against what the program does with them:
// window sizes, hover looks under every button, menus tall enough for
// their items, slider thumbs that fit their tracks, the picker's hue bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/ControlRects.h"
#include "skin/SkinFile.h"
#include "tests/tools/skingen_layout.h"

namespace {

using namespace skingentest;

SkinFile Skin(const std::string& name) { return SkinFile(ShippedSkins() + name); }

platform::Bitmap ScreenImage(const std::string& skinFile, const std::string& key) {
  return LoadShipped(Skin(skinFile).ScreenImageName(key));
}

TEST(SkinPictures, MainWindowPagesAre900By660) {
  for (const PageButtons& page : MainWindowButtons()) {
    SCOPED_TRACE(page.skinFile);
    for (const char* key : {"Main", page.litKey}) {
      const platform::Bitmap bmp = ScreenImage(page.skinFile, key);
      EXPECT_EQ(bmp.GetSize(), (platform::Size{900, 660})) << key;
    }
  }
}

TEST(SkinPictures, EveryMainWindowButtonLightsUpInItsLitPicture) {
  for (const PageButtons& page : MainWindowButtons()) {
    const platform::Bitmap idle = ScreenImage(page.skinFile, "Main");
    const platform::Bitmap lit = ScreenImage(page.skinFile, page.litKey);
    ASSERT_FALSE(idle.IsEmpty()) << page.skinFile;
    ASSERT_FALSE(lit.IsEmpty()) << page.skinFile;
    for (const Rect& r : page.buttons) {
      SCOPED_TRACE(std::string(page.skinFile) + " button at " + std::to_string(r.left) + "," +
                   std::to_string(r.top));
      // A look a user notices, not a stray pixel: a tenth of the button.
      EXPECT_GE(DifferingPixels(idle, lit, r), r.Width() * r.Height() / 10);
    }
  }
}

TEST(SkinPictures, SharedControlsLookTheSameOnEveryPage) {
  // The top bar buttons, close, minimise and web buttons take their looks
  // from the home pictures but sit on every page's own picture: any seam
  // around them would show on the other pages.
  const platform::Bitmap home = ScreenImage("skin_main.ini", "Main");
  const std::vector<Rect> shared = {
      app::ControlRect(app::Ctl::kImport), app::ControlRect(app::Ctl::kReset),
      app::ControlRect(app::Ctl::kExport), app::ControlRect(app::Ctl::kWeb),
      app::ControlRect(app::Ctl::kClose),  app::ControlRect(app::Ctl::kMinimise)};
  for (const char* page : {"skin_button.ini", "skin_advance.ini", "skin_color.ini", "skin_macro.ini"}) {
    const platform::Bitmap bmp = ScreenImage(page, "Main");
    for (const Rect& r : shared)
      EXPECT_EQ(DifferingPixels(home, bmp, r.Inflate(6, 6)), 0) << page << " at " << r.left;
  }
}

TEST(SkinPictures, DialogsHoldTheirControlsWithTheCloseButtonTopRight) {
  for (const DialogLayout& d : Dialogs()) {
    SCOPED_TRACE(d.skinFile);
    const platform::Bitmap idle = ScreenImage(d.skinFile, d.mainKey);
    const platform::Bitmap lit = ScreenImage(d.skinFile, d.overKey);
    ASSERT_FALSE(idle.IsEmpty());
    EXPECT_EQ(idle.GetSize(), lit.GetSize());
    int right = 0, bottom = 0;
    for (const Rect& r : d.controls) {
      EXPECT_TRUE(idle.Bounds().Contains(r)) << r.left << "," << r.top;
      right = std::max(right, r.right);
      bottom = std::max(bottom, r.bottom);
    }
    // As large as the controls need: a margin, not a wasteland.
    EXPECT_LE(idle.Width(), right + 24);
    EXPECT_LE(idle.Height(), bottom + 24);
    if (!d.close.IsEmpty()) {
      EXPECT_LE(idle.Width() - d.close.right, 16);
      EXPECT_LE(d.close.top, 16);
    }
    for (const Rect& r : d.buttons)
      EXPECT_GE(DifferingPixels(idle, lit, r), r.Width() * r.Height() / 10) << r.left << "," << r.top;
  }
}

// The dark well of a text field sits just around the field: a well that
// reaches further shows as a second, bigger box around the white display.
TEST(SkinPictures, FieldWellsFitTheirFields) {
  struct FieldCase {
    const char* skinFile;
    Rect field;
    const char* screen = "Main";
  };
  const FieldCase kCases[] = {
      {"skin_singlekey.ini", {49, 128, 151, 143}},               // key display, profile name
      {"skin_singlekey.ini", {33, 128, 115, 153}, "ValueMain"},  // delay, movement
      {"skin_gunfire.ini", {111, 181, 194, 205}},
      {"skin_gunfire.ini", {280, 181, 359, 205}},
      {"skin_Xshoot.ini", {38, 133, 146, 148}},
      {"skin_Xshoot.ini", {38, 183, 146, 198}},
  };
  auto wellDark = [](platform::Argb p) {
    return platform::ArgbR(p) <= 10 && platform::ArgbG(p) <= 10 && platform::ArgbB(p) <= 10;
  };
  for (const FieldCase& c : kCases) {
    SCOPED_TRACE(std::string(c.skinFile) + " field at " + std::to_string(c.field.left) + "," +
                 std::to_string(c.field.top));
    const platform::Bitmap idle = ScreenImage(c.skinFile, c.screen);
    ASSERT_FALSE(idle.IsEmpty());
    const Rect& f = c.field;
    const int midX = (f.left + f.right) / 2, midY = (f.top + f.bottom) / 2;
    // The well is there, one pixel out on every side...
    EXPECT_TRUE(wellDark(idle.GetPixel(f.left - 1, midY)));
    EXPECT_TRUE(wellDark(idle.GetPixel(f.right, midY)));
    EXPECT_TRUE(wellDark(idle.GetPixel(midX, f.top - 1)));
    EXPECT_TRUE(wellDark(idle.GetPixel(midX, f.bottom)));
    // ...and over from four pixels out.
    int outside = 0;
    const Rect band = f.Inflate(10, 10);
    const Rect near = f.Inflate(3, 3);
    for (int y = band.top; y < band.bottom; ++y)
      for (int x = band.left; x < band.right; ++x)
        outside += !near.Contains(platform::Point{x, y}) && wellDark(idle.GetPixel(x, y));
    EXPECT_EQ(outside, 0);
  }
}

TEST(SkinPictures, MenuPicturesHoldABandForEveryItem) {
  // The window of a top-level menu is its normal picture, so that one must
  // be exactly as tall as its largest menu (no empty bands); the over and
  // down pictures, cut at the same bands, at least as tall and as wide.
  std::map<std::string, int> largestNormal;
  for (const MenuUse& m : Menus())
    if (!m.subMenu) largestNormal[m.normal] = std::max(largestNormal[m.normal], m.items);

  for (const MenuUse& m : Menus()) {
    SCOPED_TRACE(m.name);
    const platform::Bitmap normal = LoadShipped(m.normal);
    ASSERT_FALSE(normal.IsEmpty());
    const int needed = 24 * m.items + (m.subMenu ? 1 : 0);
    if (m.subMenu) EXPECT_GE(normal.Height(), needed);
    else EXPECT_EQ(normal.Height(), 24 * largestNormal[m.normal]);
    for (const char* file : {m.over, m.down}) {
      const platform::Bitmap bmp = LoadShipped(file);
      EXPECT_GE(bmp.Height(), needed) << file;
      EXPECT_GE(bmp.Width(), normal.Width()) << file;
    }
  }
}

TEST(SkinPictures, MenuItemsLightUpInTheirBands) {
  for (const MenuUse& m : Menus()) {
    const platform::Bitmap normal = LoadShipped(m.normal);
    const platform::Bitmap over = LoadShipped(m.over);
    const platform::Bitmap down = LoadShipped(m.down);
    for (int i = 0; i < m.items; ++i) {
      const Rect band{0, 24 * i, normal.Width(), 24 * (i + 1)};
      EXPECT_GE(DifferingPixels(normal, over, band), band.Width() * 24 / 4) << m.name << " " << i;
      EXPECT_GE(DifferingPixels(over, down, band), band.Width() * 24 / 10) << m.name << " " << i;
    }
  }
}

TEST(SkinPictures, SliderThumbsFitTheirTracks) {
  for (const SliderUse& s : Sliders()) {
    SCOPED_TRACE(s.name);
    const platform::Bitmap thumb = LoadShipped(s.thumb);
    ASSERT_FALSE(thumb.IsEmpty());
    EXPECT_LE(thumb.Height(), s.track.Height());
    EXPECT_LE(thumb.Width(), s.track.Width() / 12);
    // Something shows, and the shape lets the track show around it.
    bool opaque = false, clear = false;
    for (int y = 0; y < thumb.Height(); ++y)
      for (int x = 0; x < thumb.Width(); ++x) {
        opaque |= platform::ArgbA(thumb.GetPixel(x, y)) == 255;
        clear |= platform::ArgbA(thumb.GetPixel(x, y)) == 0;
      }
    EXPECT_TRUE(opaque);
    EXPECT_TRUE(clear);
  }
}

TEST(SkinPictures, HueBarRunsThroughTheHuesAtThePickersRows) {
  const platform::Bitmap bar = LoadShipped("rgb_sel.png");
  ASSERT_EQ(bar.GetSize(), (platform::Size{12, 192}));
  // The bar is drawn at picker row 1: image row y is picker row y + 1.
  struct Case {
    int pickerRow;
    int r, g, b;
  };
  const Case cases[] = {{2, 255, 0, 5},   {30, 255, 0, 255},  {64, 0, 0, 255},  {95, 0, 255, 255},
                        {129, 0, 255, 0}, {162, 255, 255, 0}, {191, 255, 10, 0}};
  for (const Case& c : cases) {
    const platform::Argb p = bar.GetPixel(5, c.pickerRow - 1);
    EXPECT_NEAR(platform::ArgbR(p), c.r, 12) << c.pickerRow;
    EXPECT_NEAR(platform::ArgbG(p), c.g, 12) << c.pickerRow;
    EXPECT_NEAR(platform::ArgbB(p), c.b, 12) << c.pickerRow;
  }
  for (const char* marker : {"bar1.png", "bar2.png"})
    EXPECT_EQ(LoadShipped(marker).GetSize(), (platform::Size{7, 5})) << marker;
}

TEST(SkinPictures, MacroNameListIsAJpegForTwentyNames) {
  const std::string path = ShippedSkins() + "macro_menu_n.jpg";
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(platform::DetectImageFormat(bytes), platform::ImageFormat::Jpeg);
  const platform::Bitmap bmp = platform::LoadImageMemory(bytes);
  // Twenty rows of 20 pixels and a border; at least as wide as the macro
  // name button it drops from.
  EXPECT_GE(bmp.Height(), 402);
  EXPECT_GE(bmp.Width(), 212 - 93);
}

}  // namespace

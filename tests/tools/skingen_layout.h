#pragma once
// What the program expects of its skin, written down independently of the
// generator's drawing tables: the control rectangles of every window, the
// menus with their pictures and item counts, the slider tracks and thumbs.
// Rectangles are (left, top, right, bottom) in window pixels.

#include <string>
#include <vector>

#include "common/ControlRects.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/ImageCodec.h"

namespace skingentest {

using platform::Rect;

inline std::string ShippedSkins() { return std::string(BRONTEL_SOURCE_DIR) + "/skins/"; }

inline platform::Bitmap LoadShipped(const std::string& file) {
  return platform::LoadImageFile(ShippedSkins() + file);
}

// A window page and the buttons that cut their looks from its pictures.
struct PageButtons {
  const char* skinFile;
  const char* litKey;  // "Over" or "Down"
  std::vector<Rect> buttons;
};

// Buttons of the main window with a non-empty rectangle, per skin file.
inline const std::vector<PageButtons>& MainWindowButtons() {
  static const std::vector<PageButtons> kPages = {
      {"skin_main.ini",
       "Over",
       {app::ControlRect(app::Ctl::kImport), app::ControlRect(app::Ctl::kReset),
        app::ControlRect(app::Ctl::kExport), app::ControlRect(app::Ctl::kWeb),
        app::ControlRect(app::Ctl::kButtonsPageBtn), app::ControlRect(app::Ctl::kLightingPageBtn),
        app::ControlRect(app::Ctl::kPerformancePageBtn), app::ControlRect(app::Ctl::kMacroPageBtn),
        app::ControlRect(app::Ctl::kClose), app::ControlRect(app::Ctl::kMinimise)}},
      {"skin_button.ini",
       "Over",
       {app::ControlRect(app::Ctl::kProfileTab1), app::ControlRect(app::Ctl::kProfileTab2),
        app::ControlRect(app::Ctl::kProfileTab3), app::ControlRect(app::Ctl::kProfileTab4),
        app::ControlRect(app::Ctl::kProfileTab5), app::ControlRect(app::Ctl::kAssign1),
        app::ControlRect(app::Ctl::kAssign2), app::ControlRect(app::Ctl::kAssign3),
        app::ControlRect(app::Ctl::kAssign4), app::ControlRect(app::Ctl::kAssign5),
        app::ControlRect(app::Ctl::kAssign6), app::ControlRect(app::Ctl::kMacroShortcut),
        app::ControlRect(app::Ctl::kButtonsBack)}},
      {"skin_advance.ini",
       "Down",
       {app::ControlRect(app::Ctl::kDpiStage1), app::ControlRect(app::Ctl::kDpiStage2),
        app::ControlRect(app::Ctl::kDpiStage3), app::ControlRect(app::Ctl::kDpiStage4),
        app::ControlRect(app::Ctl::kPolling1), app::ControlRect(app::Ctl::kPolling2),
        app::ControlRect(app::Ctl::kPolling3), app::ControlRect(app::Ctl::kPolling4),
        app::ControlRect(app::Ctl::kPerfBack)}},
      {"skin_color.ini",
       "Down",
       {app::ControlRect(app::Ctl::kLightsOn), app::ControlRect(app::Ctl::kLightsOff),
        app::ControlRect(app::Ctl::kLedModeBtn), app::ControlRect(app::Ctl::kRateSwitch),
        app::ControlRect(app::Ctl::kLightBack)}},
      {"skin_macro.ini",
       "Down",
       {app::ControlRect(app::Ctl::kMacroName), app::ControlRect(app::Ctl::kMacroNew),
        app::ControlRect(app::Ctl::kMacroDelete), app::ControlRect(app::Ctl::kMacroRename),
        app::ControlRect(app::Ctl::kMacroImport), app::ControlRect(app::Ctl::kMacroExport),
        app::ControlRect(app::Ctl::kRecordStart), app::ControlRect(app::Ctl::kRecordStop),
        app::ControlRect(app::Ctl::kDelayMode0), app::ControlRect(app::Ctl::kDelayMode1),
        app::ControlRect(app::Ctl::kDelayMode2), app::ControlRect(app::Ctl::kLoopSwitch),
        app::ControlRect(app::Ctl::kEntryUp), app::ControlRect(app::Ctl::kEntryDelete),
        app::ControlRect(app::Ctl::kEntryDown), app::ControlRect(app::Ctl::kEditMenu),
        app::ControlRect(app::Ctl::kMouseClickMenu), app::ControlRect(app::Ctl::kMacroBack)}},
  };
  return kPages;
}

// A skinned dialog: every control rectangle, its buttons, its close button.
struct DialogLayout {
  const char* skinFile;
  std::vector<Rect> controls;    // buttons, fields, labels, sliders
  std::vector<Rect> buttons;     // cut from Main and Over
  Rect close;                    // empty when the dialog has none
  const char* mainKey = "Main";  // its pictures' Screen keys
  const char* overKey = "Over";
};

inline const std::vector<DialogLayout>& Dialogs() {
  static const std::vector<DialogLayout> kDialogs = {
      // Key capture and rename dialogs share skin_singlekey.ini; the delay
      // and movement dialog has pictures of its own in it.
      {"skin_singlekey.ini",
       {{165, 252, 269, 274}, {272, 252, 376, 274}, {362, 10, 388, 36}, {49, 128, 151, 143}},
       {{165, 252, 269, 274}, {272, 252, 376, 274}, {362, 10, 388, 36}},
       {362, 10, 388, 36}},
      {"skin_singlekey.ini",
       {{165, 252, 269, 274},
        {272, 252, 376, 274},
        {362, 10, 388, 36},
        {33, 128, 115, 153},
        {20, 105, 196, 125},
        {165, 127, 380, 140},
        {165, 141, 380, 154}},
       {{165, 252, 269, 274}, {272, 252, 376, 274}, {362, 10, 388, 36}},
       {362, 10, 388, 36},
       "ValueMain",
       "ValueOver"},
      {"skin_gunfire.ini",
       {{167, 250, 268, 275},
        {275, 250, 376, 275},
        {363, 11, 388, 36},
        {23, 100, 73, 113},
        {74, 100, 106, 113},
        {32, 138, 54, 151},
        {339, 138, 369, 151},
        {216, 183, 277, 201},
        {41, 183, 107, 201},
        {30, 118, 371, 133},
        {111, 181, 194, 205},
        {280, 181, 359, 205}},
       {{167, 250, 268, 275}, {275, 250, 376, 275}, {363, 11, 388, 36}},
       {363, 11, 388, 36}},
      {"skin_Xshoot.ini",
       {{165, 252, 269, 274},
        {272, 252, 376, 274},
        {364, 12, 388, 36},
        {38, 83, 130, 98},
        {131, 82, 147, 99},
        {38, 133, 146, 148},
        {38, 183, 146, 198},
        {34, 110, 132, 125},
        {34, 161, 132, 176},
        {34, 225, 323, 241},
        {34, 244, 323, 259}},
       {{165, 252, 269, 274}, {272, 252, 376, 274}, {364, 12, 388, 36}, {131, 82, 147, 99}},
       {364, 12, 388, 36}},
      {"skin_shift.ini",
       {{167, 250, 268, 275}, {275, 250, 376, 275}, {33, 127, 171, 152}},
       {{167, 250, 268, 275}, {275, 250, 376, 275}, {33, 127, 171, 152}},
       {}},
  };
  return kDialogs;
}

// A popup menu: its pictures (normal, over, down) and its largest item
// count. A sub-menu window is 24 n + 1 high and its items are cut from its
// pictures at the same bands.
struct MenuUse {
  const char* name;
  const char* normal;
  const char* over;
  const char* down;
  int items;
  bool subMenu;
};

inline const std::vector<MenuUse>& Menus() {
  static const std::vector<MenuUse> kMenus = {
      {"assignment", "button_menu1_normal.png", "button_menu1_over.png", "button_menu1_down.png", 13, false},
      {"assignment sub-menu", "menu_normal.png", "menu_over.png", "menu_down.png", 20, true},
      {"lighting mode", "2menu_normal.png", "1menu_over.png", "1menu_down.png", 6, false},
      {"lighting direction", "3menu_normal.png", "1menu_over.png", "1menu_down.png", 2, false},
      {"XShoot source", "3menu_normal.png", "1menu_over.png", "1menu_down.png", 4, false},
      {"DPI-shift step", "3menu_normal.png", "1menu_over.png", "1menu_down.png", 4, false},
      {"macro editing", "1menu_normal.png", "12menu_normal.png", "13menu_normal.png", 4, false},
      {"mouse click", "4menu_normal.png", "1menu_over.png", "1menu_down.png", 3, false},
  };
  return kMenus;
}

struct SliderUse {
  const char* name;
  const char* thumb;
  Rect track;
};

inline const std::vector<SliderUse>& Sliders() {
  static const std::vector<SliderUse> kSliders = {
      {"DPI", "arrow1.png", app::ControlRect(app::Ctl::kDpiSlider)},
      {"X DPI", "bar3.png", app::ControlRect(app::Ctl::kDpiXSlider)},
      {"Y DPI", "bar4.png", app::ControlRect(app::Ctl::kDpiYSlider)},
      {"acceleration", "arrow2.png", app::ControlRect(app::Ctl::kAccelSlider)},
      {"lighting rate", "arrow2.png", app::ControlRect(app::Ctl::kRateSlider)},
      {"brightness", "arrow1.png", app::ControlRect(app::Ctl::kBrightnessSlider)},
      {"rapid fire", "arrow3.png", {30, 118, 371, 133}},
  };
  return kSliders;
}

// Pixels inside r where the two pictures differ.
inline int DifferingPixels(const platform::Bitmap& a, const platform::Bitmap& b, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
  return n;
}

}  // namespace skingentest

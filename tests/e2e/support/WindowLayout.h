#pragma once
// Where the journeys click: the main window's control rectangles, in window
// pixels (left, top, right, bottom), and points of bare background.

#include <array>

#include "platform/gfx/Geometry.h"
#include "tests/support/Geometry.h"

namespace e2e::layout {

using platform::Point;
using platform::Rect;

// The pages, with the home page button that opens each and its back button.
enum class Page { kHome, kButtons, kPerformance, kLighting, kMacro };

inline constexpr Rect kClose{850, 27, 874, 51};
inline constexpr Rect kMinimise{814, 27, 838, 51};

struct PageRoute {
  Page page;
  const char* name;
  const char* skinFile;  // its background is this skin file's Screen "Main"
  Rect homeButton;       // the home page's button that opens it
  Rect backButton;       // its button back to the home page
};

inline constexpr std::array<PageRoute, 5> kPages{{
    {Page::kHome, "home", "skin_main.ini", {}, {}},
    {Page::kButtons, "buttons", "skin_button.ini", {91, 259, 219, 290}, {780, 511, 858, 536}},
    {Page::kPerformance, "performance", "skin_advance.ini", {91, 378, 219, 409}, {779, 510, 858, 535}},
    {Page::kLighting, "lighting", "skin_color.ini", {706, 259, 834, 290}, {779, 510, 858, 535}},
    {Page::kMacro, "macro", "skin_macro.ini", {706, 378, 834, 409}, {779, 510, 858, 535}},
}};

inline constexpr const PageRoute& Route(Page page) { return kPages[size_t(page)]; }

// Buttons page: profile tabs 1 to 5.
inline constexpr std::array<Rect, 5> kProfileTabs{{
    {113, 127, 206, 152},
    {208, 127, 301, 152},
    {303, 127, 396, 152},
    {398, 127, 491, 152},
    {493, 127, 586, 152},
}};

// Buttons page: assignment button k (0 to 5).
inline constexpr Rect AssignmentButton(int k) { return {292, 247 + 37 * k, 477, 268 + 37 * k}; }

// Popup menus: item i of a menu whose window is at `menu` on the screen.
inline constexpr int kMenuItemHeight = 24;
inline constexpr Point MenuItemCentre(const Rect& menu, int i) {
  return {(menu.left + menu.right) / 2, menu.top + kMenuItemHeight * i + kMenuItemHeight / 2};
}

// Macro page: the library's buttons, start and stop recording, the list of
// the current macro's entries (items 20 pixels high from its top) and the
// button of the mouse-click menu.
inline constexpr Rect kNewMacro{215, 139, 265, 163};
inline constexpr Rect kRenameMacro{319, 139, 388, 163};
inline constexpr Rect kImportMacro{438, 139, 488, 163};
inline constexpr Rect kExportMacro{491, 139, 568, 163};
inline constexpr Rect kStartRecording{128, 505, 227, 529};
inline constexpr Rect kStopRecording{244, 505, 344, 529};
inline constexpr Rect kMacroList{82, 183, 379, 451};
inline constexpr int kMacroListItemHeight = 20;
inline constexpr Point MacroListItemCentre(int i) {
  return {(kMacroList.left + kMacroList.right) / 2,
          kMacroList.top + kMacroListItemHeight * i + kMacroListItemHeight / 2};
}
inline constexpr Rect kMouseClickMenu{426, 382, 545, 402};

// The skinned dialogs (key, XShoot, delay, rename), in the dialog's own
// pixels: the OK button all of them share, the rename field, and the XShoot
// dialog's trigger-source button and its two number fields.
inline constexpr Rect kDialogOk{165, 252, 269, 274};
inline constexpr Rect kRenameField{49, 128, 151, 143};
inline constexpr Rect kXShootSource{131, 82, 147, 99};
inline constexpr Rect kXShootFirstNumber{38, 133, 146, 148};
inline constexpr Rect kXShootSecondNumber{38, 183, 146, 198};

// Performance page: DPI stage buttons 1 to 4, polling rate buttons for
// report intervals 8, 4, 2 and 1 ms.
inline constexpr std::array<Rect, 4> kDpiStages{{
    {324, 164, 429, 228},
    {431, 164, 537, 228},
    {539, 164, 644, 228},
    {646, 167, 753, 228},
}};
inline constexpr std::array<Rect, 4> kPollingRates{{
    {324, 487, 430, 531},
    {432, 487, 541, 531},
    {543, 487, 645, 531},
    {647, 487, 753, 531},
}};

// Performance page: the track of the DPI level slider (levels 1 to 12);
// its thumb is the picture "arrow1.png" at the track's top.
inline constexpr Rect kDpiSlider{339, 293, 745, 307};
inline constexpr int kDpiLevels = 12;

// Lighting page: lights on and off, the mode button, and the colour
// picker with, in its own pixels, the hue bar (its colours are read at
// x = 205), and the colour field.
inline constexpr Rect kLightsOn{67, 171, 166, 200};
inline constexpr Rect kLightsOff{172, 171, 271, 200};
inline constexpr Rect kLedModeButton{329, 211, 452, 231};
inline constexpr Rect kColourPicker{64, 254, 284, 507};
inline constexpr int kHueColumn = 205;
inline constexpr int kHueTop = 2, kHueBottom = 191;  // rows of the hue bar
inline constexpr Rect kColourField{0, 1, 190, 191};

// A point of the home page's background, away from every control: a press
// there drags the window.
inline constexpr Point kHomeBackground{30, 120};

using testsupport::Centre;

}  // namespace e2e::layout

#pragma once
// Where the journeys click: the main window's control rectangles, in window
// pixels (left, top, right, bottom), and points of bare background.

#include <array>

#include "platform/gfx/Geometry.h"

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

// Macro page: a new macro, start and stop recording.
inline constexpr Rect kNewMacro{215, 139, 265, 163};
inline constexpr Rect kStartRecording{128, 505, 227, 529};
inline constexpr Rect kStopRecording{244, 505, 344, 529};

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

// Lighting page: lights on and off.
inline constexpr Rect kLightsOn{67, 171, 166, 200};
inline constexpr Rect kLightsOff{172, 171, 271, 200};

// A point of the home page's background, away from every control: a press
// there drags the window.
inline constexpr Point kHomeBackground{30, 120};

inline constexpr Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace e2e::layout
